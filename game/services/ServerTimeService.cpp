#include "game/services/ServerTimeService.h"

engine::DateTime ServerTimeService::ServerTime() { return engine::DateTime::Now(); }
