/*
 * Calls write until nothing is left, moving the pointer on by what each call took, so after a
 * failure part of the bytes may already be written; an empty view succeeds without a call.
 */
#include "platform/write_all.h"

#include <cerrno>
#include <unistd.h>

namespace zorb {

bool writeAll(int fd, QByteArrayView bytes) {
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) { // no progress and no reason given
            errno = EIO;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

} // namespace zorb
