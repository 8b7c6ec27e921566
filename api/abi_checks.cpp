// The shared input layouts are checked in every build of the library, the
// Windows DLL included.
#include "ksvdll/abi_checks.h"
