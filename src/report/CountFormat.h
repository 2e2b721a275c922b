// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace report {

// A count as the report and the CSV exchange write it: whole numbers without a decimal point.
QString formatCount(double count);

} // namespace report
