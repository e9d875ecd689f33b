#pragma once

#include <QByteArray>

#include <optional>

// What a later copy asks of the running one over the single-instance socket:
// one line, "MIRSEL GOSTER" or "MIRSEL ARA-SECILI", followed by the
// desktop's activation token when the later copy was started with one.
// Without the token a Wayland compositor keeps the focus where it is, so the
// running copy could not come forward.
struct InstanceRequest
{
    enum class Action { Show, LookUpSelection };

    Action action = Action::Show;
    QByteArray activationToken; // XDG_ACTIVATION_TOKEN of the later copy; may be empty

    // The longest line either side accepts, the line break included.
    static constexpr int maxLineLength = 600;

    QByteArray encode() const;
    // Nothing for a line that is not a whole, well-formed request.
    static std::optional<InstanceRequest> decode(const QByteArray &line);
};
