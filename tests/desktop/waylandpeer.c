// waylandpeer: asks the compositor for an xdg-activation token, as a desktop
// launcher does for the program it starts, and prints it.
#include "xdg-activation-v1-client.h"

#include <stdio.h>
#include <string.h>
#include <wayland-client.h>

// Bound in global if the compositor announces xdg_activation_v1; still null after the roundtrip
// means exit code 2.
static struct xdg_activation_v1 *activation;
// Empty until done fills it; snprintf keeps at most 511 characters and the terminating zero.
static char token[512];

static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    (void)data;
    (void)version;
    // Version 1 is bound whatever version the compositor offers.
    if (strcmp(interface, xdg_activation_v1_interface.name) == 0)
        activation = wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1);
}

static void globalRemove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

// The token request's one event; filling token ends the dispatch loop in main.
static void done(void *data, struct xdg_activation_token_v1 *object, const char *value)
{
    (void)data;
    (void)object;
    snprintf(token, sizeof token, "%s", value);
}

int main(void)
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display)
        return 1;
    struct wl_registry *registry = wl_display_get_registry(display);
    static const struct wl_registry_listener registryListener = {global, globalRemove};
    wl_registry_add_listener(registry, &registryListener, NULL);
    // One roundtrip delivers the globals announced at connection, so activation is known before
    // the check below.
    wl_display_roundtrip(display);
    if (!activation)
        return 2;
    struct xdg_activation_token_v1 *request = xdg_activation_v1_get_activation_token(activation);
    static const struct xdg_activation_token_v1_listener tokenListener = {done};
    xdg_activation_token_v1_add_listener(request, &tokenListener, NULL);
    xdg_activation_token_v1_commit(request);
    // Dispatches until the token arrives or dispatching fails; exit code 3 covers the latter.
    while (!token[0] && wl_display_dispatch(display) >= 0) {
    }
    xdg_activation_token_v1_destroy(request);
    xdg_activation_v1_destroy(activation);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (!token[0])
        return 3;
    puts(token);
    return 0;
}
