#include "core/SaveTool.h"

#include <fstream>
#include <ostream>
#include <sstream>

#include "core/DataSaveManager.h"
#include "core/GameDataManager.h"
#include "core/GameInformationJson.h"

namespace {

bool HaveManager(std::ostream& err) {
    if (!GameDataManager::Instance) {
        err << "creator-life: the first scene has no GameDataManager, so the save's name is unknown\n";
        return false;
    }
    return true;
}

}  // namespace

SaveTool::Status SaveTool::PrintSavePath(std::ostream& out, std::ostream& err) {
    if (!HaveManager(err)) {
        return Failed;
    }
    const GameDataManager& manager = *GameDataManager::Instance;
    out << DataSaveManager::CreateDataPath(manager.gameInfoFileName, manager.saveFileType).string() << "\n";
    return Ok;
}

SaveTool::Status SaveTool::ExportSave(std::ostream& out, std::ostream& err) {
    if (!HaveManager(err)) {
        return Failed;
    }
    // Loads the record exactly as the game does, without running a frame of the game, whose first
    // frame changes the record (start coins, the name view's mark) and saves it.
    GameDataManager::Instance->GetData();
    out << GameInformationJson::Write(GameDataManager::Instance->gameInformation) << "\n";
    return Ok;
}

SaveTool::Status SaveTool::ImportSave(const std::filesystem::path& file, std::ostream& out,
                                      std::ostream& err) {
    if (!HaveManager(err)) {
        return Failed;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        err << "creator-life: cannot open " << file.string() << "\n";
        return NoSuchFile;
    }
    std::stringstream text;
    text << stream.rdbuf();
    GameInformation record;
    std::string error;
    if (!GameInformationJson::Read(text.str(), record, error)) {
        err << "creator-life: " << file.string() << " is not a saved-game record: " << error << "\n";
        return BadRecord;
    }
    GameDataManager& manager = *GameDataManager::Instance;
    manager.gameInformation = record;
    manager.SaveData();
    if (!DataSaveManager::Flush()) {
        err << "creator-life: the save could not be written (see the messages above)\n";
        return Failed;
    }
    out << "creator-life: imported " << file.string() << " as "
        << DataSaveManager::CreateDataPath(manager.gameInfoFileName, manager.saveFileType).string()
        << " (the previous save is kept beside it with the extension .prev)\n";
    return Ok;
}
