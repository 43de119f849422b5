#pragma once
// Sample for the Qt check: a core header that includes Qt.
#include <string>
#include <QString>
