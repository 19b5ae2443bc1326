#pragma once
// Symbols of the PelJoystick2 library that its users may reach.
#include <QtCore/qglobal.h>

#if defined(PELJOYSTICK2_BUILD)
#define PELJOYSTICK_EXPORT Q_DECL_EXPORT
#else
#define PELJOYSTICK_EXPORT Q_DECL_IMPORT
#endif
