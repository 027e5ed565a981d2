#pragma once

#include <QByteArrayView>

namespace zorb {

// Writes every byte to the descriptor, going on after short writes (they happen as a disk
// fills) and interrupted ones. False with errno set when a write fails or makes no progress.
bool writeAll(int fd, QByteArrayView bytes);

} // namespace zorb
