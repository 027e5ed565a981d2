#pragma once

#include "support/started_window.h"

#include <QListWidget>

namespace zorb::test {

// A started window whose zorb.cfg lists three bank files and two notebooks, all present.
class ChooserTest : public StartedWindowTest {
protected:
    static const QByteArray configuration;

    void SetUp() override;

    void clickFile();             // "File" in the command row
    void click(QWidget* control); // a left click in the middle
    void clickEntry(QListWidget* list, const QString& text);
    void doubleClickEntry(QListWidget* list, const QString& text);
    static QStringList entries(const QListWidget* list);
};

} // namespace zorb::test
