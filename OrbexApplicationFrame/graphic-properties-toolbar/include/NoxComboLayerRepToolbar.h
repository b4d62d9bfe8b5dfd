#pragma once

#include "NoxComboRepToolbar.h"
