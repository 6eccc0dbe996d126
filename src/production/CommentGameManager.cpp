/*
 * Runs the comment game from its start to the return to the table games. StartCommentGame draws a
 * list of comment and commenter pairs, and SetComment shows the current one and notes its right
 * answer. A button press pays or penalises, then NextComment advances and calls SetComment again,
 * which ends the game at the last entry. _isRunning guards both ends: presses after the end are
 * ignored and the stop takes effect once per game. The widgets come from the scene registry at
 * each use, and methods that need them return early when there are none.
 */
#include "production/CommentGameManager.h"

#include <string>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/ReferenceManager.h"
#include "currency/CommentFloatingSo.h"
#include "currency/CommentFloatingUi.h"
#include "currency/CurrencyInformationSo.h"
#include "currency/CurrencyManager.h"
#include "currency/Ledger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/FieldCodec.h"
#include "engine/haptics/Haptics.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"
#include "guidance/ApartmentTutorialManager.h"
#include "production/CommentReferences.h"
#include "production/MiniGameManager.h"
#include "util/CustomDebug.h"
#include "util/UniversalPoolAble.h"
#include "util/UniversalPoolManager.h"

namespace {

constexpr float kProgressBarDuration = 0.5f;
// Opening rich-text tags; SetComment adds the closing one after the comment.
constexpr const char* kNiceColour = "<color=#00ff00ff>";
constexpr const char* kNastyColour = "<color=#ff0000ff>";

}  // namespace

void CommentGameManager::Reflect(engine::Reflector<CommentGameManager>& r) {
    r.Field("comments", &CommentGameManager::comments)
        .Required()
        .Field("currencyInformationSo", &CommentGameManager::currencyInformationSo)
        .Required()
        .Field("commentFloatingSo", &CommentGameManager::commentFloatingSo)
        .Required()
        .Field("defaultVideoSprite", &CommentGameManager::defaultVideoSprite)
        .Required();
    r.NeedsInScene<ReferenceManager>().NeedsInScene<GameManager>().NeedsInScene<GameDataManager>();
}

// Starting and stopping a game dereference the sibling found in Awake without a check, so its
// absence is reported at load.
void CommentGameManager::Validate(engine::LoadContext& context) const {
    if (gameObject().GetComponent<MiniGameManager>() == nullptr) {
        context.Error("sits on the director's object, and this object has no MiniGameManager");
    }
}

void CommentGameManager::Awake() {
    _miniGameManager = gameObject().GetComponent<MiniGameManager>();
}

void CommentGameManager::Start() {
    _referenceManager = ReferenceManager::Instance;
    CalculateFillAmountPerComment();
    AssignButtonListener();
}

// Both refs are still empty if AssignButtonListener found no comment screen, hence the tests.
void CommentGameManager::OnDestroy() {
    if (_likeButton) {
        _likeButton->onClick.Remove(_likeHandler);
    }
    if (_deleteButton) {
        _deleteButton->onClick.Remove(_deleteHandler);
    }
}

ReferenceManager& CommentGameManager::Registry() const {
    // Before this component's first frame the registry has not been taken yet.
    return _referenceManager ? *_referenceManager : *ReferenceManager::Instance;
}

CommentReferences* CommentGameManager::References() const {
    CommentReferences* widgets = Registry().commentReferences.Get();
    if (widgets == nullptr) {
        ReportMissing("the registry's commentReferences (the comment screen)");
    }
    return widgets;
}

void CommentGameManager::AssignButtonListener() {
    CommentReferences* widgets = References();
    if (widgets == nullptr) {
        return;
    }
    _likeButton = widgets->likeButton;
    _deleteButton = widgets->deleteButton;
    _likeHandler = _likeButton->onClick.Add(*this, [this] { OnLikeButtonCLicked(); });
    _deleteHandler = _deleteButton->onClick.Add(*this, [this] { OnDeleteButtonCLicked(); });
}

void CommentGameManager::CalculateFillAmountPerComment() {
    // The asset's load check keeps the count at 1 or more.
    if (comments->totalNumberOfComments > 0) {
        // One entry's share of the bar: 5 comments give 0.2.
        fillAmountPerComment = 1.0f / static_cast<float>(comments->totalNumberOfComments);
    }
}

void CommentGameManager::StartCommentGame() {
    CommentReferences* widgets = References();
    if (widgets == nullptr) {
        return;
    }
    widgets->playerNameText->text = GameDataManager::Instance->gameInformation.playerName;
    if (ApartmentTutorialManager* tutorial = ApartmentTutorial()) {
        tutorial->CheckForCommentTutorial();
    }
    // Read at each start, so the thumbnail belongs to the video the director holds at that moment.
    const engine::Ref<engine::Sprite>& banner = _miniGameManager->videoItemInfo.bannerSprite;
    widgets->videoThumb->sprite = banner ? banner : defaultVideoSprite;
    // The end of the previous game left the buttons off.
    SetButtonsInteractable(true);
    // Emptied at once, so the tween that SetComment starts rises from zero and not from the last
    // game's full bar.
    widgets->filledImage->SetFillAmount(0.0f);
    currentCommentIndex = 0;
    // Must be set before SetComment: a one-comment game stops inside that call, and
    // StopCommentGame does nothing unless the game counts as running.
    _isRunning = true;
    CreateTotalUniqueComments();
    SetComment();
    // A game of one comment has already ended inside SetComment; its view stays hidden.
    if (_isRunning) {
        widgets->commentGameView->Show();
    }
}

void CommentGameManager::StopCommentGame() {
    if (!_isRunning) {
        return;
    }
    // Cleared first, so a second call returns at the guard and the table games are started once
    // per game.
    _isRunning = false;
    SetButtonsInteractable(false);
    if (CommentReferences* widgets = References()) {
        widgets->commentGameView->Hide();
    }
    _miniGameManager->StartTableMiniGames();
}

void CommentGameManager::SetButtonsInteractable(bool interactable) {
    CommentReferences* widgets = References();
    if (widgets == nullptr) {
        return;
    }
    widgets->likeButton->interactable = interactable;
    widgets->deleteButton->interactable = interactable;
}

// Draws from copies, because taking names out must not shorten the shared asset's list. The result
// has totalNumberOfComments entries even when a source list is empty or runs out; such an entry
// keeps its default text or name. SetComment relies on that size to find the end.
void CommentGameManager::CreateTotalUniqueComments() {
    tempCommentsList.clear();
    tempCommenterList.clear();
    commentsDetails.clear();
    tempCommenterList = comments->commenterList;
    tempCommentsList = comments->commentsList;
    for (int32_t i = 0; i < comments->totalNumberOfComments; ++i) {
        CommentDetails details;
        if (std::optional<CommentInfo> comment = GetRandomComment()) {
            details.commentInfo = *comment;
        }
        if (std::optional<CommenterNames> name = GetRandomCommenterName()) {
            details.commenterNames = *name;
        }
        commentsDetails.push_back(std::move(details));
    }
}

std::optional<CommentInfo> CommentGameManager::GetRandomComment() {
    if (tempCommentsList.empty()) {
        return std::nullopt;
    }
    const int index = engine::Random::Shared().Range(0, static_cast<int>(tempCommentsList.size()));
    // Copied and left in the list, so one comment can come up more than once in a game, unlike the
    // names.
    return tempCommentsList[static_cast<size_t>(index)];
}

std::optional<CommenterNames> CommentGameManager::GetRandomCommenterName() {
    if (tempCommenterList.empty()) {
        return std::nullopt;
    }
    const int index = engine::Random::Shared().Range(0, static_cast<int>(tempCommenterList.size()));
    // Taken out, so no commenter writes twice in one game.
    CommenterNames name = std::move(tempCommenterList[static_cast<size_t>(index)]);
    // The name was moved out above, so the emptied slot has to go before the next draw.
    tempCommenterList.erase(tempCommenterList.begin() + index);
    return name;
}

void CommentGameManager::SetComment() {
    CommentReferences* widgets = References();
    if (widgets == nullptr) {
        return;
    }
    // The index counts from 0 and the label from 1. With 5 entries, indexes 0 to 3 show a comment
    // under 1/5 to 4/5; the fourth answer brings index 4, which shows 5/5 and ends the game.
    widgets->commentAmountText->text =
        std::to_string(currentCommentIndex + 1) + "/" + std::to_string(comments->totalNumberOfComments);
    SetProgressBar();
    // The last entry is never shown: its counter and full bar close the game.
    if (static_cast<size_t>(currentCommentIndex) + 1 < commentsDetails.size()) {
        currentCommentDetails = commentsDetails[static_cast<size_t>(currentCommentIndex)];
        const CommentInfo& shown = currentCommentDetails.commentInfo;
        // The button handlers compare against this value, so it must change together with the text
        // on screen.
        commentInteraction = shown.isNice ? CommentInteraction::Like : CommentInteraction::Delete;
        widgets->nameText->text = currentCommentDetails.commenterNames.commenterName;
        widgets->commentText->text = (shown.isNice ? kNiceColour : kNastyColour) + shown.comment + "</color>";
    } else {
        CustomDebug::Log("Comment Game Finished");
        StopCommentGame();
    }
}

void CommentGameManager::SetProgressBar() {
    CommentReferences* widgets = References();
    if (widgets == nullptr) {
        return;
    }
    const engine::Ref<engine::Image> bar = widgets->filledImage;
    // The current entry is counted in: at 0.2 per comment, index 2 aims for 0.6. The tween starts
    // from whatever the bar shows, so quick answers carry on from a half-finished move.
    const float target = fillAmountPerComment * static_cast<float>(currentCommentIndex + 1);
    engine::Tweens::Manager().To(
        bar, [bar] { return bar->fillAmount(); }, [bar](float amount) { bar->SetFillAmount(amount); }, target,
        kProgressBarDuration);
}

void CommentGameManager::OnLikeButtonCLicked() {
    if (ApartmentTutorialManager* tutorial = ApartmentTutorial()) {
        tutorial->HideTutorial();
    }
    // A press that arrives after the end (the buttons are already off) has nothing to answer.
    if (!_isRunning) {
        return;
    }
    // Liking a nasty comment earns nothing and costs nothing; the game just moves on.
    if (commentInteraction == CommentInteraction::Like) {
        RewardRightAnswer();
    }
    NextComment();
}

void CommentGameManager::OnDeleteButtonCLicked() {
    // The hint goes away on any press, even one that comes too late to count as an answer.
    if (ApartmentTutorialManager* tutorial = ApartmentTutorial()) {
        tutorial->HideTutorial();
    }
    if (!_isRunning) {
        return;
    }
    if (commentInteraction == CommentInteraction::Delete) {
        RewardRightAnswer();
    } else {
        // Deleting a nice comment is the one answer that costs something. The same amount goes to
        // the ledger and to the label, so the player sees what was really asked for.
        const int32_t penalty = currencyInformationSo->perCommentSubs;
        Ledger()->RemoveSubs(penalty, true);
        ShowFloatAbleUi(false, false, penalty);
        engine::Haptics::Play(engine::HapticPreset::Failure);
    }
    NextComment();
}

// Shared by both buttons, so a right like and a right delete pay the same.
void CommentGameManager::RewardRightAnswer() {
    const int32_t reward = currencyInformationSo->perCommentMoney;
    Ledger()->IncreaseCoin(reward, true);
    ShowFloatAbleUi(true, true, reward);
    engine::Haptics::Play(engine::HapticPreset::Success);
}

// The index moves before SetComment, which reads it for the counter, the bar and the test for the
// end.
void CommentGameManager::NextComment() {
    ++currentCommentIndex;
    SetComment();
}

// Takes a label from the pool, fills it, lets it float up or down to its target height and
// switches it off again. The screen, the template and the pool are checked before a label is
// taken, so those failures leave no label in use.
void CommentGameManager::ShowFloatAbleUi(bool isMoney, bool isAdd, int32_t value) {
    CommentReferences* widgets = References();
    if (widgets == nullptr) {
        return;
    }
    UniversalPoolAble* labelTemplate = Registry().commentPoolAble.Get();
    if (labelTemplate == nullptr) {
        ReportMissing("the registry's commentPoolAble (the reward label)");
        return;
    }
    if (!UniversalPoolManager::Instance) {
        ReportMissing("a UniversalPoolManager in the scene to take reward labels from");
        return;
    }
    engine::GameObject* label = UniversalPoolManager::Instance->GetObject(*labelTemplate, true);
    if (label == nullptr) {
        return;
    }
    const engine::Ref<engine::RectTransform> rect(label->GetComponent<engine::RectTransform>());
    if (!rect) {
        ReportMissing("a RectTransform on the reward label");
        // Switched off at once, because no tween will run to hand it back.
        label->SetActive(false);
        return;
    }
    const CommentFloatingSo& look = *commentFloatingSo;
    if (auto* floating = label->GetComponent<CommentFloatingUi>()) {
        // A reward of 25 reads "+25" with the money icon, a penalty of 3 reads "-3" with the other
        // one.
        floating->SetFloatUi(isMoney ? look.moneySprite : look.youtubeSprite,
                             (isAdd ? "+" : "-") + std::to_string(value));
    } else {
        ReportMissing("a CommentFloatingUi on the reward label");
    }
    label->transform().SetParent(&widgets->floatingParent->transform(), false);
    // A reused label still stands where its last float ended, so it is put back after parenting
    // and before it is shown.
    rect->anchoredPosition = look.startPosition;
    label->SetActive(true);
    // Just the height is animated; x stays at startPosition. The callbacks hold their own ref
    // because the tween outlives this call, and several labels can float at the same time.
    engine::Tweens::Manager()
        .To(
            rect, [rect] { return rect->anchoredPosition.y; },
            [rect](float y) { rect->anchoredPosition.y = y; }, look.floatTarget.y, look.floatDuration)
        .SetEase(look.floatingEase)
        .OnComplete([rect] {
            // The label may be gone by the time the tween completes.
            if (rect) {
                // Back to the pool.
                rect->gameObject().SetActive(false);
            }
        });
}

// Sets videoIcon, a different widget from the videoThumb that StartCommentGame fills, so neither
// overwrites the other.
void CommentGameManager::SetCommentThumb(engine::Ref<engine::Sprite> sprite) {
    if (CommentReferences* widgets = References()) {
        widgets->videoIcon->sprite = sprite;
    }
}
