/*
 * Follows a name's symbolic links to the file they end at and splits the result into folder and
 * name. resolveLinkTarget converts the name, and resolveLinks then replaces the path by each
 * link's content until lstat finds something else or nothing at all. Failures leave errno for the
 * caller.
 */
#include "platform/link_target.h"

#include "platform/system_name.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace zorb {

namespace {

constexpr int maxLinkHops = 40; // as the kernel allows

bool readLink(const QByteArray& path, qsizetype sizeHint, QByteArray& link) {
    link.resize(sizeHint > 0 ? sizeHint + 1 : 256);
    for (;;) {
        const ssize_t n = ::readlink(path.constData(), link.data(), size_t(link.size()));
        if (n < 0)
            return false;
        // readlink cuts silently, so a full buffer may hold only part of the link; one spare byte
        // tells the two apart.
        if (n < link.size()) {
            link.truncate(n);
            return true;
        }
        link.resize(link.size() * 2); // the link changed since lstat
    }
}

bool resolveLinks(QByteArray& path, bool& throughLink) {
    for (int hop = 0; hop < maxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0)
            return errno == ENOENT; // a new file; a missing folder fails at the write
        if (!S_ISLNK(st.st_mode))
            return true;
        QByteArray link;
        if (!readLink(path, st.st_size, link))
            return false;
        throughLink = true;
        const qsizetype slash = path.lastIndexOf('/');
        // A relative link counts from its own folder: /a/bank pointing to ../b/real becomes
        // /a/../b/real.
        if (!link.startsWith('/') && slash >= 0)
            link.prepend(path.left(slash + 1));
        path = link;
    }
    errno = ELOOP;
    return false;
}

} // namespace

bool resolveLinkTarget(const QString& given, LinkTarget& target) {
    QByteArray path;
    if (!systemNameOf(given, path) || !resolveLinks(path, target.throughLink))
        return false;
    const qsizetype slash = path.lastIndexOf('/');
    target.folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    target.name = path.mid(slash + 1);
    return true;
}

} // namespace zorb
