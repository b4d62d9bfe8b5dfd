// The multi-view classes are reached through their headers; the wizard registers its commands here.
#include "NoxRegistration.h"
