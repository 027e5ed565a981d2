/*
 * Builds signatures from stat results and keeps the last eight remembered writes in a ring, which
 * rememberOwnWrite fills and isOwnWrite searches.
 */
#include "platform/file_signature.h"

#include "platform/system_name.h"

#include <algorithm>
#include <array>
#include <sys/stat.h>

namespace zorb {

namespace {

FileSignature fromStat(const struct stat& st) {
    return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

// A few are enough: each listing that follows a write looks at the last one.
std::array<FileSignature, 8> ownWrites;
// The slot to overwrite next; after 7 it wraps to 0, so the oldest entry goes first.
std::size_t nextOwnWrite = 0;

} // namespace

FileSignature signatureOf(const QString& name) {
    QByteArray path;
    struct stat st {};
    if (!systemNameOf(name, path) || ::stat(path.constData(), &st) != 0)
        return {};
    return fromStat(st);
}

FileSignature signatureOfDescriptor(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return {};
    return fromStat(st);
}

void rememberOwnWrite(const FileSignature& signature) {
    ownWrites[nextOwnWrite] = signature;
    nextOwnWrite = (nextOwnWrite + 1) % ownWrites.size();
}

bool isOwnWrite(const FileSignature& signature) {
    // Unused slots hold the default signature, the same one a missing file gets; without the size
    // test a missing file would pass for an own write.
    return signature.size >= 0 &&
           std::find(ownWrites.begin(), ownWrites.end(), signature) != ownWrites.end();
}

} // namespace zorb
