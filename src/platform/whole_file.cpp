#include "platform/whole_file.h"

#include "platform/file_signature.h"

#include <QFile>
#include <QFileInfo>

namespace zorb {

namespace {

FileReading openForReading(QFile& file) {
    const QFileInfo info(file.fileName());
    if (!info.exists())
        return FileReading::Missing;
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        return FileReading::Unreadable;
    return FileReading::Read;
}

} // namespace

FileReading fileReading(const QString& name) {
    QFile file(name);
    return openForReading(file);
}

FileReading readWholeFile(const QString& name, QByteArray& bytes, FileSignature* signature) {
    QFile file(name);
    if (const FileReading opened = openForReading(file); opened != FileReading::Read)
        return opened;
    if (signature)
        *signature = signatureOfDescriptor(file.handle());
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError ? FileReading::Read : FileReading::Unreadable;
}

QString readBeforeChange(const QString& name, QByteArray& bytes) {
    const QString nothing = QStringLiteral(", nulla e' stato scritto !");
    switch (readWholeFile(name, bytes)) {
    case FileReading::Read:
        return {};
    case FileReading::Missing:
        return QStringLiteral("Il file ") + name + QStringLiteral(" non c'e' piu'") + nothing;
    case FileReading::Unreadable:
        break;
    }
    return QStringLiteral("Il file ") + name + QStringLiteral(" non si puo' leggere") + nothing;
}

} // namespace zorb
