#include "shell/AboutDlg.h"

#include "shell/AppResources.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

#ifndef TESMORA_ABOUT_URL
#define TESMORA_ABOUT_URL "https://www.example.org"
#endif

QString GetMakerWebPage()
{
    QString host = QString::fromUtf8(TESMORA_ABOUT_URL);
    while (host.endsWith(u'/'))
        host.chop(1);
    return host + u"/home/space.php?do=mtag&tagid=35"_s;
}

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"AboutDlg"_s);
    setWindowTitle(u"关于Vantrel软件"_s);

    auto* icon = new QLabel(this);
    icon->setObjectName(u"AboutIcon"_s);
    icon->setPixmap(ApplicationIcon().pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* version = new QLabel(u"Tesmora Version 1.0"_s, this);
    auto* copyright = new QLabel(u"Copyright (C) Vantrel软件"_s, this);
    auto* contact = new QLabel(u"联系我们:"_s, this);
    m_hyperlink = new QLabel(this);
    m_hyperlink->setObjectName(u"AboutHyperlink"_s);
    m_hyperlink->setTextFormat(Qt::RichText);
    m_hyperlink->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_hyperlink->setOpenExternalLinks(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(u"确定"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->addWidget(icon, 0, 0, 3, 1);
    grid->addWidget(version, 0, 1, 1, 2);
    grid->addWidget(copyright, 1, 1, 1, 2);
    grid->addWidget(contact, 2, 1);
    grid->addWidget(m_hyperlink, 2, 2);
    grid->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    OnInitDialog();
}

void CAboutDlg::OnInitDialog()
{
    // The link's text is the address itself, shown as given.
    m_linkAddress = GetMakerWebPage();
    const QString escaped = m_linkAddress.toHtmlEscaped();
    m_hyperlink->setText(u"<a href=\"%1\">%1</a>"_s.arg(escaped));
    m_hyperlink->setToolTip(QString());
}

QStringList CAboutDlg::GetTexts() const
{
    QStringList texts;
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label != m_hyperlink && !label->text().isEmpty())
            texts << label->text();
    }
    texts << m_linkAddress;
    return texts;
}
