#include "views/SolarViewSystem.h"

#include "model/SolarApplication.h"
#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "platform/PathUtil.h"
#include "shell/MainFrame.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QFontInfo>
#include <QImageWriter>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kExportSize(700, 450);
constexpr int kTipDelay = 300; // ms

// Selection handles: each square inverts the pixels below it.
class InvertingTrackerPainter : public TrackerPainter
{
public:
    explicit InvertingTrackerPainter(QPainter& painter)
        : m_painter(painter)
    {
    }

    void InvertRect(const QRect& rect) override
    {
        m_painter.save();
        m_painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        m_painter.fillRect(rect, Qt::white);
        m_painter.restore();
    }

private:
    QPainter& m_painter;
};

std::list<CSolarConstruct*>& Constructs()
{
    return *GetSolarApplication()->GetSolarSystem()->GetContructList();
}

QFont SchematicFont(int pixelSize)
{
    // "宋体" where it exists, else one Chinese family for all the text, so
    // figures and Chinese match.
    QFont font = QApplication::font();
    QStringList families{u"宋体"_s, u"SimSun"_s, u"WenQuanYi Micro Hei"_s};
    families += font.families();
    if (!families.contains(font.family()))
        families << font.family();
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Normal);
    return font;
}

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip;

} // namespace

CSolarViewSystem::CSolarViewSystem()
{
    setObjectName(u"SolarViewSystem"_s);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_tipTimer.setSingleShot(true);
    m_tipTimer.setInterval(kTipDelay);
    connect(&m_tipTimer, &QTimer::timeout, this, &CSolarViewSystem::_ShowTip);
}

QRect CSolarViewSystem::SystemNameRect()
{
    return QRect(QPoint(100, 400), QPoint(900 - 1, 580 - 1));
}

QFont CSolarViewSystem::LabelFont()
{
    return SchematicFont(12);
}

QFont CSolarViewSystem::NameFont()
{
    return SchematicFont(24);
}

QString CSolarViewSystem::SchemePicturePath()
{
    return JoinPath(GetPathProgram(),
                    GetSolarApplication()->GetSolarSystem()->GetSchemeContext()->SystemPicture);
}

QImage CSolarViewSystem::GetSchemePicture() const
{
    const QString path = SchemePicturePath();
    if (path != m_cachedPath) {
        m_cachedPath = path;
        m_cachedPicture = QImage(path);
    }
    return m_cachedPicture;
}

QImage CSolarViewSystem::RenderSchematic(const QSize& size) const
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    const std::list<CSolarConstruct*>& constructs = Constructs();
    // Without components the view stays white.
    if (constructs.empty())
        return image;

    QPainter painter(&image);
    const QImage picture = GetSchemePicture();
    if (!picture.isNull())
        painter.drawImage(QPoint(0, 0), picture);

    InvertingTrackerPainter trackers(painter);
    for (CSolarConstruct* construct : constructs) {
        if (ContructGraph* graph = construct->GetContructGraph())
            graph->DrawTracker(&trackers, graph->GetSelState());
    }

    painter.setPen(Qt::black);
    painter.setFont(LabelFont());
    for (CSolarConstruct* construct : constructs) {
        if (ContructGraph* graph = construct->GetContructGraph())
            painter.drawText(graph->GetTextPoint(), kTextFlags, construct->GetWrittingText());
    }

    // A control without a set-point block has no name to show.
    const CSolarSystemControl::SystemParam* param =
        GetSolarApplication()->GetSolarSystem()->GetSchemeContext()->SystemControl.GetParam();
    if (param) {
        painter.setFont(NameFont());
        painter.drawText(SystemNameRect(), kTextFlags, param->strName);
    }
    return image;
}

int CSolarViewSystem::ExportSchematicBitmap(const QString& path) const
{
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
        return 0;
    return RenderSchematic(kExportSize).save(path, format.constData()) ? 1 : 0;
}

CSolarConstruct* CSolarViewSystem::HitTestConstruct(QPoint point)
{
    for (CSolarConstruct* construct : Constructs()) {
        ContructGraph* graph = construct->GetContructGraph();
        if (graph && graph->HitTest(point))
            return construct;
    }
    return nullptr;
}

bool CSolarViewSystem::_IsCurrentFigure(const ContructGraph* figure)
{
    if (!figure)
        return false;
    for (CSolarConstruct* construct : Constructs()) {
        if (construct->GetContructGraph() == figure)
            return true;
    }
    return false;
}

void CSolarViewSystem::SelectFigure(ContructGraph* figure)
{
    if (_IsCurrentFigure(m_pSelectedGraph))
        m_pSelectedGraph->SetSelState(TrackerNone);
    m_pSelectedGraph = figure;
    if (figure)
        figure->SetSelState(TrackerSelected);
    update();
}

void CSolarViewSystem::SelectAt(QPoint point)
{
    CSolarConstruct* construct = HitTestConstruct(point);
    if (!construct) {
        // The pointer stays; only the handles go.
        if (_IsCurrentFigure(m_pSelectedGraph))
            m_pSelectedGraph->SetSelState(TrackerNone);
        update();
        return;
    }
    SelectFigure(construct->GetContructGraph());
    if (CMainFrame* frame = GetMainFrame())
        frame->SelectTaskItemsOf(construct);
}

void CSolarViewSystem::EditAt(QPoint point)
{
    CMainFrame* frame = GetMainFrame();
    CSolarConstruct* construct = HitTestConstruct(point);
    if (frame && construct) {
        switch (construct->GetKind()) {
        case ContructKindCollect:
            frame->OpenDialogCollectorSetting();
            break;
        case ContructKindWaterTank:
            frame->OpenDialogWaterTankSetting(static_cast<CSolarConstructWaterTank*>(construct));
            break;
        case ContructKindWaterPipe:
            frame->OpenDialogWaterPipeSetting(static_cast<CSolarConstructWaterPipe*>(construct));
            break;
        case ContructKindWaterPump:
            frame->OpenDialogWaterPumpSetting(static_cast<CSolarConstructWaterPump*>(construct));
            break;
        case ContructKindUsrDemand:
            frame->OpenDialogSetUsingWaterParam();
            break;
        case ContructKindAssistHeat:
            frame->OpenDialogAssistHeatPowerSetting(static_cast<CSolarConstructAssistHeat*>(construct));
            break;
        case ContructKindPenstock:
        case ContructKindPlateHeatExchanger:
            break;
        }
    }
    // The dialog may have changed what the labels say.
    repaint();
}

std::unique_ptr<QMenu> CSolarViewSystem::CreateContextMenu(QPoint point)
{
    CSolarConstruct* construct = HitTestConstruct(point);
    if (construct && construct->GetKind() == ContructKindPenstock)
        return nullptr;

    auto menu = std::make_unique<QMenu>(this);
    const auto add = [&menu](int id, const QString& text) {
        QAction* action = menu->addAction(text);
        action->setData(id);
    };
    if (!construct) {
        menu->setTitle(u"空白处右击菜单"_s);
        add(CmdEconomicParam, u"经济分析参数"_s);
        add(CmdControlParam, u"控制参数"_s);
        menu->addSeparator();
        add(CmdEconomicResult, u"经济分析"_s);
        add(CmdDynamicAnalyse, u"动态分析"_s);
    } else if (construct->GetKind() == ContructKindWaterPipe) {
        menu->setTitle(u"水管右键菜单"_s);
        add(CmdEditPipe, u"编辑"_s);
        add(CmdPipeLength, u"长度"_s);
    } else {
        menu->setTitle(u"系统构件菜单"_s);
        add(CmdEditConstruct, u"编辑"_s);
    }
    return menu;
}

void CSolarViewSystem::RunContextCommand(int command, QPoint point)
{
    CMainFrame* frame = GetMainFrame();
    if (!frame)
        return;
    switch (command) {
    case CmdEditConstruct:
    case CmdEditPipe:
        EditAt(point);
        break;
    case CmdPipeLength: {
        CSolarConstruct* construct = HitTestConstruct(point);
        if (construct && construct->GetKind() == ContructKindWaterPipe) {
            frame->OpenDialogPipeLengthSetting(static_cast<CSolarConstructWaterPipe*>(construct));
            repaint();
        }
        break;
    }
    case CmdEconomicParam:
        frame->OpenDialogEconomicAnalysisSetParam();
        break;
    case CmdControlParam:
        frame->OpenSystemControlByType();
        break;
    case CmdEconomicResult:
        frame->OpenDialogEconomicAnalysisResult();
        break;
    case CmdDynamicAnalyse:
        frame->OpenDialogDynamicAnalyse();
        break;
    default:
        break;
    }
}

bool CSolarViewSystem::TipAt(QPoint point, QString& title, QString& text, QRect& rect)
{
    CSolarConstruct* construct = HitTestConstruct(point);
    if (!construct)
        return false;
    title = construct->GetContructName();
    text = construct->GetTooltip();
    rect = construct->GetContructGraph()->GetPositon();
    return true;
}

void CSolarViewSystem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), RenderSchematic(size()));
}

void CSolarViewSystem::mousePressEvent(QMouseEvent* event)
{
    // A press ends the hover: no tip comes up over what it opens.
    m_tipTimer.stop();
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        SelectAt(point);
    else if (event->button() == Qt::RightButton)
        _ShowContextMenu(point, event->globalPosition().toPoint());
    CView::mousePressEvent(event);
}

void CSolarViewSystem::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EditAt(event->position().toPoint());
    CView::mouseDoubleClickEvent(event);
}

void CSolarViewSystem::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (HitTestConstruct(point)) {
        m_tipPoint = point;
        m_tipGlobal = event->globalPosition().toPoint();
        if (!m_tipTimer.isActive())
            m_tipTimer.start();
    } else {
        m_tipTimer.stop();
        QToolTip::hideText();
    }
    CView::mouseMoveEvent(event);
}

void CSolarViewSystem::leaveEvent(QEvent* event)
{
    m_tipTimer.stop();
    CView::leaveEvent(event);
}

void CSolarViewSystem::_ShowTip()
{
    QString title;
    QString text;
    QRect rect;
    if (!TipAt(m_tipPoint, title, text, rect))
        return;
    QString html = u"<b>%1</b>"_s.arg(title.toHtmlEscaped());
    if (!text.isEmpty())
        html += u"<br/>"_s + text.toHtmlEscaped().replace(u'\n', u"<br/>"_s);
    QToolTip::showText(m_tipGlobal, html, this, rect);
}

QPoint CSolarViewSystem::_SelectedPoint() const
{
    if (!_IsCurrentFigure(m_pSelectedGraph) || m_pSelectedGraph->GetSelState() != TrackerSelected)
        return QPoint(-1, -1);
    for (const ContructGraph::Quadrilateral& q : m_pSelectedGraph->GetQuadrilaterals()) {
        const QPoint centre((q[0].x() + q[1].x() + q[2].x() + q[3].x()) / 4,
                            (q[0].y() + q[1].y() + q[2].y() + q[3].y()) / 4);
        if (m_pSelectedGraph->HitTest(centre))
            return centre;
    }
    return QPoint(-1, -1);
}

void CSolarViewSystem::keyPressEvent(QKeyEvent* event)
{
    // Enter opens the selected component as a double-click would.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const QPoint point = _SelectedPoint();
        if (point.x() >= 0) {
            EditAt(point);
            return;
        }
    }
    CView::keyPressEvent(event);
}

void CSolarViewSystem::contextMenuEvent(QContextMenuEvent* event)
{
    // The mouse's menu comes with the button press; this is the keyboard's,
    // for the selected component or else the blank area.
    if (event->reason() == QContextMenuEvent::Mouse)
        return;
    QPoint point = _SelectedPoint();
    if (point.x() < 0)
        point = QPoint(width() - 1, height() - 1);
    _ShowContextMenu(point, mapToGlobal(point));
}

void CSolarViewSystem::_ShowContextMenu(QPoint point, QPoint globalPos)
{
    std::unique_ptr<QMenu> menu = CreateContextMenu(point);
    if (!menu)
        return;
    m_tipTimer.stop();
    QToolTip::hideText();
    QAction* chosen = menu->exec(globalPos);
    const int command = chosen ? chosen->data().toInt() : 0;
    menu.reset();
    if (command != 0)
        RunContextCommand(command, point);
}
