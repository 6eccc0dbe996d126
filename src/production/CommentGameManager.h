#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"

class MiniGameManager;
class ReferenceManager;

// The comment game after a publish: nice comments are liked, nasty ones deleted, one at a time,
// for coins; deleting a nice one costs subscribers. Sits on the director's object.
class CommentGameManager : public engine::Component {
public:
    static void Reflect(engine::Reflector<CommentGameManager>& r);

    void StartCommentGame();
    void StopCommentGame();
    void OnLikeButtonCLicked();
    void OnDeleteButtonCLicked();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<MiniGameManager> _miniGameManager;
    engine::Ref<ReferenceManager> _referenceManager;
};
