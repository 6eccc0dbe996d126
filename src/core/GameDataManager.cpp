#include "core/GameDataManager.h"

#include <algorithm>
#include <cmath>

#include "core/DataSaveManager.h"
#include "core/GameInformationJson.h"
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
    std::optional<std::string> text = DataSaveManager::GetData(gameInfoFileName, saveFileType);
    // A file that does not parse is set aside and the generation before it tried; with none left the
    // first-run record stays, and the next save writes a fresh file.
    while (text && !text->empty()) {
        GameInformation loaded;
        std::string error;
        if (GameInformationJson::Read(*text, loaded, error)) {
            ClampNeeds(loaded.playerInfo);
            gameInformation = std::move(loaded);
            return;
        }
        engine::Log::Error("Saved game " +
                           DataSaveManager::CreateDataPath(gameInfoFileName, saveFileType).string() +
                           " cannot be parsed: " + error);
        text = DataSaveManager::SetAsideUnreadable(gameInfoFileName, saveFileType);
    }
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
