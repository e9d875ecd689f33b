// The reader of GNU gettext ".mo" catalogues that the builder mines for
// computing terms.
#include "MoCatalogue.h"
#include "base/RuntimeError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        MoCatalogue::parse(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const RuntimeError &) {
    }
    return 0;
}
