#include "core/GameDataManager.h"

#include "core/DataSaveManager.h"
#include "core/GameInformationJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

engine::Ref<GameDataManager> GameDataManager::Instance;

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
