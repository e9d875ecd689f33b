/*
 * Opens the file and maps all its bytes when the system allows, otherwise reads them into a
 * buffer; an empty file leaves the bytes empty.
 */
#include "MappedFile.h"

#include "base/RuntimeError.h"

namespace {

constexpr int sourceError = 1001;

} // namespace

MappedFile::MappedFile(const QString &path) : m_file(path)
{
    if (!m_file.open(QIODevice::ReadOnly))
        throw RuntimeError(sourceError, QStringLiteral("%1 okunamadı: %2").arg(path, m_file.errorString()));
    if (m_file.size() == 0)
        return;
    if (const uchar *mapped = m_file.map(0, m_file.size()))
        m_bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), m_file.size());
    else
        m_bytes = m_file.readAll();
}
