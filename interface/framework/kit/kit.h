// The whole widget kit, for the files that lay screens out. docs/interface.md shows how.
#pragma once

#include "interface/framework/kit/basics.h"
#include "interface/framework/kit/buttons.h"
#include "interface/framework/kit/decor.h"
#include "interface/framework/kit/indicators.h"
#include "interface/framework/kit/popup.h"
#include "interface/framework/kit/theme.h"
