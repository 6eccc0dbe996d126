#pragma once

#include <array>
#include <string>

#include "core/GameInformationFields.h"
#include "core/SaveFileType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

template <>
struct engine::EnumTraits<SaveFileType> {
    static constexpr std::array names{"TextFile", "DatFile", "JsonFile"};
};

// Holds the saved-game record for the whole run. It loads the record on its first frame, before any
// other component's first frame; every change the game wants kept is followed by SaveData().
class GameDataManager : public engine::Component {
public:
    static engine::Ref<GameDataManager> Instance;

    SaveFileType saveFileType = SaveFileType::JsonFile;
    std::string gameInfoFileName = "GameInfo";
    // Its authored value is the first-run record.
    GameInformation gameInformation;

    static void Reflect(engine::Reflector<GameDataManager>& r);

    int ExecutionOrder() const override { return -1; }

    void GetData();
    void SaveData();
    void DeleteData();

protected:
    void Awake() override;
    void Start() override;
    // Reports failed background writes on the main thread, where the log lives.
    void Update() override;
};
