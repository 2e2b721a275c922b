// SPDX-License-Identifier: MIT
#include "browser/collection/ReportWindow.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace browser::collection {

ReportWindow::ReportWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ReportWindow"));
    setWindowTitle(tr("Collection Report"));
    setModal(false);
    m_page = new QTextBrowser(this);
    m_page->setObjectName(QStringLiteral("reportPage"));
    m_page->setAccessibleName(tr("Collection report"));
    m_page->setOpenLinks(false);
    m_page->setOpenExternalLinks(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_page, 1);
    layout->addWidget(buttons);
    resize(640, 560);
}

bool ReportWindow::showPage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    m_page->setHtml(QString::fromUtf8(file.readAll()));
    show();
    raise();
    activateWindow();
    return true;
}

} // namespace browser::collection
