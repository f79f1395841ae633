#include "wizard/FormViewSchemeIIBasic.h"

#include "model/SolarApplication.h"
#include "platform/PathUtil.h"
#include "widgets/XTPCaption.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBottomMargin = 14;

const QImage& FooterBand()
{
    static const QImage band(u":/pictures/wizard-footer.png"_s);
    return band;
}

bool IsStaticControl(const QWidget* control)
{
    return qobject_cast<const QLabel*>(control) || qobject_cast<const QGroupBox*>(control)
        || qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control);
}

} // namespace

CFormViewSchemeIIBasic::CFormViewSchemeIIBasic(WizardPage page, QWidget* parent)
    : CView(parent)
    , m_page(page)
{
    setFocusPolicy(Qt::StrongFocus);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
}

bool CFormViewSchemeIIBasic::DrawPageBackground(QPainter& painter)
{
    const int width = this->width();
    const int height = this->height();
    painter.fillRect(rect(), Qt::white);
    const QImage& band = FooterBand();
    if (!band.isNull()) {
        const QRect target(0, height * 7 / 8, width, height / 5);
        const QRect source(0, band.height() / 5, band.width(), band.height() * 2 / 3);
        painter.drawImage(target, band, source);
    }
    return true;
}

QPalette CFormViewSchemeIIBasic::GetPageCtlColor(QWidget* control, const QPalette& palette) const
{
    if (!IsStaticControl(control))
        return palette;
    QPalette statics = palette;
    statics.setColor(QPalette::WindowText, Qt::black);
    statics.setColor(QPalette::Window, Qt::white);
    return statics;
}

void CFormViewSchemeIIBasic::ApplyPageColors()
{
    for (QWidget* control : findChildren<QWidget*>()) {
        if (control == m_pCaption)
            continue;
        control->setPalette(GetPageCtlColor(control, control->palette()));
    }
}

bool CFormViewSchemeIIBasic::CreateCaptionBar()
{
    const WizardPageInfo& info = GetWizardPageInfo(m_page);
    m_pCaption = new CXTPCaption(this);
    m_pCaption->setObjectName(u"CaptionBar"_s);
    // A missing icon file leaves the caption without icon.
    const QIcon icon(JoinPath(GetPathProgram(), info.captionIcon));
    m_pCaption->SetCaptionStyle(4, CXTPCaption::SharedCaptionFont(), info.caption,
                                icon.availableSizes().isEmpty() ? QIcon() : icon);
    return true;
}

QPushButton* CFormViewSchemeIIBasic::MakePageButton(const QString& text, const QString& objectName)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(objectName);
    // Enter presses the button that has the focus.
    button->setAutoDefault(true);
    button->setMinimumSize(90, 36);
    return button;
}

QPushButton* CFormViewSchemeIIBasic::MakePrevButton()
{
    QPushButton* button = MakePageButton(u"上一步"_s, u"PrevButton"_s);
    button->setShortcut(QKeySequence(Qt::ALT | Qt::Key_B));
    return button;
}

QPushButton* CFormViewSchemeIIBasic::MakeNextButton()
{
    QPushButton* button = MakePageButton(u"下一步"_s, u"NextButton"_s);
    button->setShortcut(QKeySequence(Qt::ALT | Qt::Key_N));
    return button;
}

void CFormViewSchemeIIBasic::SetPageLayout(QLayout* body, const QList<QPushButton*>& rightButtons,
                                           bool withExit)
{
    SetPageLayout(body, QList<QWidget*>(), rightButtons, withExit);
}

void CFormViewSchemeIIBasic::SetPageLayout(QLayout* body, const QList<QWidget*>& leftControls,
                                           const QList<QPushButton*>& rightButtons, bool withExit)
{
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(10);
    if (withExit) {
        m_pExit = MakePageButton(u"退出"_s, u"ExitButton"_s);
        connect(m_pExit, &QPushButton::clicked, this, [] { OnWizardExit(); });
        bottom->addWidget(m_pExit);
    }
    for (QWidget* control : leftControls)
        bottom->addWidget(control);
    bottom->addStretch(1);
    for (QPushButton* button : rightButtons)
        bottom->addWidget(button);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    if (m_pCaption)
        page->addWidget(m_pCaption);
    m_pInner = new QVBoxLayout;
    m_pInner->setContentsMargins(16, 12, 16, kBottomMargin);
    m_pInner->setSpacing(12);
    m_pInner->addLayout(body, 1);
    m_pInner->addLayout(bottom);
    m_pBottom = bottom;
    page->addLayout(m_pInner, 1);
    _FitBodyAboveFooter();

    // Tab goes through the body first, then the buttons at the right, then
    // the exit button and the controls beside it.
    QWidget* previous = nullptr;
    for (QWidget* control : QList<QWidget*>(rightButtons.begin(), rightButtons.end()) + QList<QWidget*>{m_pExit}
             + leftControls) {
        if (!control)
            continue;
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
    ApplyPageColors();
}

void CFormViewSchemeIIBasic::_FitBodyAboveFooter()
{
    if (!m_pInner || !m_pBottom)
        return;
    // The body ends a little above the footer band, the bottom row sits on
    // the band.
    const int band = height() - height() * 7 / 8;
    const int row = m_pBottom->sizeHint().height();
    m_pInner->setSpacing(std::max(12, band - row - kBottomMargin + 8));
}

void CFormViewSchemeIIBasic::resizeEvent(QResizeEvent* event)
{
    _FitBodyAboveFooter();
    CView::resizeEvent(event);
}

void CFormViewSchemeIIBasic::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    DrawPageBackground(painter);
}

void CFormViewSchemeIIBasic::keyPressEvent(QKeyEvent* event)
{
    // Escape is the exit button of the page.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_pExit) {
        m_pExit->click();
        return;
    }
    CView::keyPressEvent(event);
}
