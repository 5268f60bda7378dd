/*
 * Appends solved cells to one shared game's list; the game id is read once, at construction, so
 * another game needs a new repository.
 */
#include "game/services/SolvedPositionRepository.h"

#include "game/services/RemoteRoot.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

SolvedPositionRepository::SolvedPositionRepository()
    : solvedPositions(RemoteRoot::Reference().Child("game").Child(LS::Get(SKe::MultiplayerGameId)).Child("SolvedPositions")) {}

engine::Task<void> SolvedPositionRepository::Solve(SolvedPosition position) {
  co_await solvedPositions.Push().SetRawJsonValueAsync(position.Serialize());
}
