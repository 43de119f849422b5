#pragma once
// Sample for the Qt check: the desktop may include Qt.
#include <QWidget>
