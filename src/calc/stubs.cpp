/*
 * Gives five Engine steps empty bodies, so calling them changes nothing. seasontotals.cpp defines
 * three of the same methods, so a program can link just one of the two files.
 */
#include "calc/engine.h"

namespace calc {

void Engine::finalsAllAround(const Rodeo&, const Event&, int) {}
void Engine::bonus(const Event&) {}
void Engine::rodeoStats(std::int64_t) {}
void Engine::seasonTotals() {}
void Engine::positions(const Event&) {}

}  // namespace calc
