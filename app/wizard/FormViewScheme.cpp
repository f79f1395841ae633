#include "wizard/FormViewScheme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CFormViewScheme::CFormViewScheme()
{
    setObjectName(u"FormViewScheme"_s);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(u"欢迎使用"_s, this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
