#pragma once
// Sample for the Qt check: a nested core folder, a spaced directive and a module path.
#  include "QtGui/QColor"
