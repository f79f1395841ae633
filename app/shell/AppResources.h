#pragma once

#include <QIcon>
#include <QString>

// The application icon (shown by the frame and the About box).
QIcon ApplicationIcon();
// The picture of a toolbar command by its resource name, or a null icon.
QIcon CommandIcon(const QString& name);
