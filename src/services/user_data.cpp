/*
 * Keeps the saved values in a session cache and writes changes through to the store. Load fills
 * the cache once; the getters read the cache alone, so before Load they give the Cache defaults.
 * Setters change the cache first, then the store, and SetGold finally tells its listeners. Batch
 * groups the store writes without touching the cache.
 */
#include "services/user_data.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "foundation/game_session.h"
#include "platform/store/prefs_store.h"

namespace Ostrel::Kv {

namespace {
Platform::PrefsStore& Store() {
  return Platform::Prefs::Get();
}

// A negative count or balance can only come from a damaged or edited file; it reads as none.
int ReadCount(const char* key, int defaultValue) {
  return std::max(Store().GetInt(key, defaultValue), 0);
}

// SQLite keeps no NaN, so a clamp is all a stored volume needs.
float ReadVolume(const char* key) {
  // A volume that was never saved reads as 1; a stored 1.7 also becomes 1.
  return std::clamp(Store().GetFloat(key, 1.0f), 0.0f, 1.0f);
}
}  // namespace

IntEvent::Token IntEvent::Add(Handler handler) {
  // Tokens only grow, so the map's key order is the order of adding, which Invoke relies on.
  const Token token = next_++;
  handlers_.emplace(token, std::move(handler));
  return token;
}

void IntEvent::Remove(Token token) {
  handlers_.erase(token);
}

void IntEvent::Invoke(int value) const {
  // Walks by token rather than by iterator, so a listener may remove itself or any other
  // listener while it runs.
  for (auto it = handlers_.begin(); it != handlers_.end();) {
    const Token token = it->first;
    // The copy keeps the handler and its captures alive if the listener removes itself during the
    // call.
    const Handler handler = it->second;
    handler(value);
    // Finds the next larger token even if the current entry is gone. With tokens 1, 2 and 3, if 1
    // removes 2, then 3 runs next. A listener added during the walk gets a larger token and is
    // also called.
    it = handlers_.upper_bound(token);
  }
}

UserData::Cache& UserData::Data() {
  return GameSession::Current().Part<Cache>();
}

void UserData::Load() {
  Cache& data = Data();
  if (data.isInit) return;
  data.isInit = true;
  data.healthKit = ReadCount(healthKitKey, Constant::DEAFAULT_HEALTHKIT_AMOUNT);
  data.grenade = ReadCount(grenadeKey, Constant::DEAFAULT_GRENADE_AMOUNT);
  data.mineWalker = ReadCount(mineWalkerKey, Constant::DEAFAULT_MINE_WALKER_AMOUNT);
  data.wallPhasing = ReadCount(wallPhasingKey, Constant::DEAFAULT_WALL_PHASING_AMOUNT);
  data.sound1 = ReadVolume(sound1Key);
  data.sound2 = ReadVolume(sound2Key);
  data.music = ReadVolume(musicKey);
  data.distance = ReadCount(distanceKey, 0);
  data.hintDone = Store().GetInt(hintDoneKey, 0) != 0;
  data.level = ReadCount(levelKey, 0);
  data.gold = ReadCount(goldKey, 0);
}

UserData::Batch::Batch() : exceptionsBefore_(std::uncaught_exceptions()) {
  Store().BeginBatch();
}

UserData::Batch::~Batch() {
  // Comparing counts instead of testing for any exception lets a batch opened during unwinding
  // still commit: 1 before and 1 after saves, 0 before and 1 after discards. The cached values are
  // not rolled back.
  Store().EndBatch(std::uncaught_exceptions() <= exceptionsBefore_);
}

void UserData::SetGold(int value) {
  if (value == Data().gold) return;
  // Cache and store are updated before the event, so a listener that calls Gold() sees the new
  // balance.
  Data().gold = value;
  Store().SetInt(goldKey, value);
  if (onGoldChanged.HasListeners()) onGoldChanged.Invoke(value);
}

void UserData::SetSound1(float value) {
  Data().sound1 = value;
  Store().SetFloat(sound1Key, value);
}

void UserData::SetSound2(float value) {
  Data().sound2 = value;
  Store().SetFloat(sound2Key, value);
}

void UserData::SetMusic(float value) {
  Data().music = value;
  Store().SetFloat(musicKey, value);
}

void UserData::SetGrenade(int value) {
  Data().grenade = value;
  Store().SetInt(grenadeKey, value);
}

void UserData::SetHealthKit(int value) {
  Data().healthKit = value;
  Store().SetInt(healthKitKey, value);
}

void UserData::SetMineWalker(int value) {
  Data().mineWalker = value;
  Store().SetInt(mineWalkerKey, value);
}

void UserData::SetWallPhasing(int value) {
  Data().wallPhasing = value;
  Store().SetInt(wallPhasingKey, value);
}

void UserData::SetLevel(int value) {
  Data().level = value;
  Store().SetInt(levelKey, value);
}

void UserData::SetDistance(int value) {
  Data().distance = value;
  Store().SetInt(distanceKey, value);
}

void UserData::SetHintDone() {
  Cache& data = Data();
  // The flag only goes from false to true here; repeated calls write nothing.
  if (data.hintDone) return;
  data.hintDone = true;
  Store().SetInt(hintDoneKey, 1);
}

void UserData::ResetForTests() {
  // The store and the cached values are left alone; the next Load overwrites the cache.
  Data().isInit = false;
  onGoldChanged.Clear();
}

}  // namespace Ostrel::Kv
