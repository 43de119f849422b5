#pragma once
// Sample for the Qt check: look-alikes that are no Qt include.
#include "util/QueueOfJobs.h"
// #include <QString> only in a comment
#include <queue>
