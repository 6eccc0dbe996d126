#include "core/GameDataManager.h"

#include <algorithm>
#include <cmath>

#include "core/DataSaveManager.h"
#include "core/GameInformationJson.h"
#include "core/Utf8.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"

engine::Ref<GameDataManager> GameDataManager::Instance;

namespace {

// A need outside 0..1 in the file (edited by hand, or written by an older build) would poison the
// bars and the video quality, so it is brought back into range as it is read.
void ClampNeed(const char* name, float& need) {
    const float clamped = std::isnan(need) ? 0.0f : std::clamp(need, 0.0f, 1.0f);
    if (clamped != need || std::isnan(need)) {
        engine::Log::Warning(std::string("Saved game: playerInfo.") + name + " " + std::to_string(need) +
                             " is outside 0..1; using " + std::to_string(clamped));
        need = clamped;
    }
}

void ClampNeeds(PlayerInfo& needs) {
    PlayerInfo::VisitFields(
        [&](const char* name, float PlayerInfo::*field) { ClampNeed(name, needs.*field); });
}

// The name field takes only so many characters; a longer name (edited by hand, or imported by an
// older build) is cut there rather than losing the save.
void LimitName(std::string& name) {
    const size_t length = Utf8::PrefixLength(name, GameInformation::kMaxNameCharacters);
    if (length < name.size()) {
        engine::Log::Warning(
            "Saved game: playerName is longer than " + std::to_string(GameInformation::kMaxNameCharacters) +
            " characters; keeping its first " + std::to_string(GameInformation::kMaxNameCharacters));
        name.resize(length);
    }
}

}  // namespace

void GameDataManager::Awake() {
    if (Instance && Instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void GameDataManager::Start() {
    GetData();
}

void GameDataManager::Update() {
    DataSaveManager::ReportWriteErrors();
}

void GameDataManager::GetData() {
    // Without a save that loads, the first-run record stays.
    DataSaveManager::LoadData(gameInfoFileName, saveFileType,
                              [this](const std::string& text, std::string& error) {
                                  GameInformation loaded;
                                  if (!GameInformationJson::Read(text, loaded, error)) {
                                      error = "cannot be parsed: " + error;
                                      return false;
                                  }
                                  ClampNeeds(loaded.playerInfo);
                                  LimitName(loaded.playerName);
                                  gameInformation = std::move(loaded);
                                  return true;
                              });
}

void GameDataManager::SaveData() {
    DataSaveManager::SaveData(GameInformationJson::Write(gameInformation), gameInfoFileName, saveFileType);
}

void GameDataManager::DeleteData() {
    DataSaveManager::DeleteData(gameInfoFileName, saveFileType);
}

void GameDataManager::Reflect(engine::Reflector<GameDataManager>& r) {
    r.Field("saveFileType", &GameDataManager::saveFileType)
        .Field("gameInfoFileName", &GameDataManager::gameInfoFileName)
        .FileName()
        .Field("gameInformation", &GameDataManager::gameInformation);
}
