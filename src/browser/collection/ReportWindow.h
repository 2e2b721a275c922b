// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QTextBrowser;

namespace browser::collection {

// The collection report shown by the program itself, where no browser of the desktop
// answers: the page rendered by QTextBrowser, which follows no link and loads nothing.
class ReportWindow : public QDialog
{
    Q_OBJECT

public:
    explicit ReportWindow(QWidget* parent);

    // Shows the page of the file at path; false when it cannot be read.
    bool showPage(const QString& path);

    QTextBrowser* page() const { return m_page; }

private:
    QTextBrowser* m_page = nullptr;
};

} // namespace browser::collection
