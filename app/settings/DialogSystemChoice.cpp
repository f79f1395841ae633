#include "settings/DialogSystemChoice.h"

#include "database/SolarDataAdoCity.h"
#include "design/SolarSystemControl.h"
#include "model/SolarApplication.h"
#include "platform/PathUtil.h"
#include "wizard/DialogSchemeSearch.h"

#include <QCollator>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct SystemPicture
{
    const char16_t* name;
    const char16_t* file;
};

// The first entry stands for every name not listed.
const SystemPicture kPictures[] = {
    {u"定温放水+温差循环+直接换热+非承压水箱+直接辅助加热系统",
     u"\\images\\system\\定温放水+温差循环+直接换热+非承压水箱+直接辅助加热 700 400.bmp"},
    {u"温差循环+开式板换热+承压水箱+直接辅助加热系统",
     u"\\images\\system\\温差循环+开式板换热+承压水箱+直接辅助加热 700 400.bmp"},
    {u"温差循环+开式板换热+非承压水箱+直接辅助加热系统",
     u"\\images\\system\\温差循环+开式板换热+非承压水箱+直接辅助加热 700 400.bmp"},
    {u"温差循环+盘管换热+承压水箱+直接辅助加热系统",
     u"\\images\\system\\温差循环+盘管换热+承压水箱+直接辅助加热 700 400.bmp"},
    {u"温差循环+直接换热+承压水箱+直接辅助加热系统",
     u"\\images\\system\\温差循环+直接换热+承压水箱+直接辅助加热 700 400.bmp"},
    {u"温差循环+直接换热+非承压水箱+直接辅助加热系统",
     u"\\images\\system\\温差循环+直接换热+非承压水箱+直接辅助加热 700 400.bmp"},
    {u"温差循环+直接换热+非承压双水箱+直接辅助加热系统",
     u"\\images\\system\\温差循环+直接换热+非承压双水箱+直接辅助加热 700 400.bmp"},
};

constexpr QSize kPictureSize(560, 320);

} // namespace

std::list<CSolarSchemeContext> UniqueSystemSchemes(const std::list<CSolarSchemeContext>& schemes)
{
    std::list<CSolarSchemeContext> unique;
    QStringList seen;
    for (const CSolarSchemeContext& scheme : schemes) {
        if (!scheme.SystemControl.GetParam())
            continue;
        const QString name = SchemeSystemName(scheme);
        if (seen.contains(name))
            continue;
        seen << name;
        unique.push_back(scheme);
    }
    return unique;
}

QStringList SortSystemNames(QStringList names)
{
    const QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
    std::stable_sort(names.begin(), names.end(),
                     [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return names;
}

QString GetSystemPicturePath(const QString& systemName)
{
    for (const SystemPicture& picture : kPictures) {
        if (systemName == QStringView(picture.name))
            return QString::fromUtf16(picture.file);
    }
    return QString::fromUtf16(kPictures[0].file);
}

CDialogSystemChoice::CDialogSystemChoice(QWidget* parent)
    : CSettingsDialog(u"选择系统"_s, parent)
{
    std::list<CSolarSchemeContext> all;
    GetSolarApplication()->GetAdoCity()->GetSolarSchemeList(all);
    m_schemes = UniqueSystemSchemes(all);
    QStringList names;
    for (const CSolarSchemeContext& scheme : m_schemes)
        names << SchemeSystemName(scheme);

    m_combo = new QComboBox(this);
    m_combo->addItems(SortSystemNames(names));
    m_combo->setMinimumContentsLength(28);
    m_picture = new QLabel(this);
    m_picture->setFrameShape(QFrame::StyledPanel);
    m_picture->setFixedSize(kPictureSize);
    m_picture->setScaledContents(true);

    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(u"系统名称"_s, content);
    label->setBuddy(m_combo);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_combo, 0, 1);
    grid->addWidget(m_picture, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    LayOutWithButtons(content);
    SetTabChain({m_combo, GetOkButton(), GetCancelButton()});
    m_combo->setFocus();

    connect(m_combo, &QComboBox::currentIndexChanged, this, &CDialogSystemChoice::_OnSelection);
    // Without a system to choose, OK would put the default in place of the
    // project's system.
    GetOkButton()->setEnabled(m_combo->count() > 0);
    if (m_combo->count() > 0)
        m_combo->setCurrentIndex(0);
    _OnSelection();
}

void CDialogSystemChoice::_OnSelection()
{
    const QString name = m_combo->currentText();
    for (const CSolarSchemeContext& scheme : m_schemes) {
        if (SchemeSystemName(scheme) == name) {
            m_chosen = scheme;
            break;
        }
    }
    if (m_combo->count() == 0) {
        m_picture->clear();
        return;
    }
    const QPixmap picture(JoinPath(GetPathProgram(), GetSystemPicturePath(name)));
    if (picture.isNull())
        m_picture->clear();
    else
        m_picture->setPixmap(picture);
}
