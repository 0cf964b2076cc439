#include "ui/appcontext.h"
