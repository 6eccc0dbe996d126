#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "production/CommentsSo.h"

namespace engine {
class LoadContext;
}  // namespace engine
class CommentFloatingSo;
class CommentReferences;
class CurrencyInformationSo;
class MiniGameManager;
class ReferenceManager;

// The comment game after a publish: nice comments are liked, nasty ones deleted, one at a time,
// for coins; deleting a nice one costs subscribers. Sits on the director's object.
class CommentGameManager : public engine::Component {
public:
    engine::Ref<CommentsSo> comments;
    // The comments of the running game, in showing order.
    std::vector<CommentDetails> commentsDetails;
    int32_t currentCommentIndex = 0;
    float fillAmountPerComment = 0.0f;
    CommentDetails currentCommentDetails;
    // The right answer to the comment on screen.
    CommentInteraction commentInteraction = CommentInteraction::Like;
    // Its perCommentMoney is the reward, its perCommentSubs the penalty.
    engine::Ref<CurrencyInformationSo> currencyInformationSo;
    engine::Ref<CommentFloatingSo> commentFloatingSo;
    // The thumbnail of a video without a banner.
    engine::Ref<engine::Sprite> defaultVideoSprite;
    // What a game is drawn from while it is built.
    std::vector<CommentInfo> tempCommentsList;
    std::vector<CommenterNames> tempCommenterList;

    static void Reflect(engine::Reflector<CommentGameManager>& r);
    void Validate(engine::LoadContext& context) const;

    void StartCommentGame();
    void StopCommentGame();
    void OnLikeButtonCLicked();
    void OnDeleteButtonCLicked();
    void SetCommentThumb(engine::Ref<engine::Sprite> sprite);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    ReferenceManager& Registry() const;
    // The comment screen the registry names; said once and null when it names none.
    CommentReferences* References() const;
    void AssignButtonListener();
    void CalculateFillAmountPerComment();
    void CreateTotalUniqueComments();
    std::optional<CommentInfo> GetRandomComment();
    std::optional<CommenterNames> GetRandomCommenterName();
    void SetComment();
    void SetProgressBar();
    void RewardRightAnswer();
    void NextComment();
    void ShowFloatAbleUi(bool isMoney, bool isAdd, int32_t value);
    void SetButtonsInteractable(bool interactable);

    engine::Ref<MiniGameManager> _miniGameManager;
    engine::Ref<ReferenceManager> _referenceManager;
    // The buttons whose listeners were added, so they are removed from the same ones.
    engine::Ref<engine::Button> _likeButton;
    engine::Ref<engine::Button> _deleteButton;
    engine::Action::HandlerId _likeHandler = 0;
    engine::Action::HandlerId _deleteHandler = 0;
    // From the start until the end; a one-comment game ends inside its own start.
    bool _isRunning = false;
};
