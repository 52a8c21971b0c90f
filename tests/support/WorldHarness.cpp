#include "tests/support/WorldHarness.hpp"

#include "content/Content.hpp"
#include "core/GameManager.hpp"
#include "shell/account/AppFaceMgr.hpp"
#include "tests/support/StateChecks.hpp"

namespace bg::test {

WorldHarness::WorldHarness(std::uint64_t seed)
    : EngineHarness(seed, [] {
          // A new game: the default state, and the account package's store made from the empty settings store.
          GameManager::ResetToDefaults();
          AppFaceMgr::ResetToDefaults();
          AppFaceMgr::Instance().Init();
          RegisterContent();
      }) {
    // First among the world's systems, so its frame begins before anything in the world moves.
    GetWorld().GetSystem<StateChecks>();
}

} // namespace bg::test
