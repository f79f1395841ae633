#include "wizard/FormViewScheme.h"

#include "wizard/DialogWelcome.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CFormViewScheme::CFormViewScheme()
{
    setObjectName(u"FormViewScheme"_s);
    m_pWelcome = new CDialogWelcome(this);
    // The welcome page follows the view's size.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pWelcome);
}
