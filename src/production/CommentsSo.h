#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {
class LoadContext;
}

// The right answer to a comment.
enum class CommentInteraction : int32_t { Like = 0, Delete = 1 };

// One comment a viewer may write: nice ones are to be liked, nasty ones deleted.
struct CommentInfo {
    bool isNice = false;
    std::string comment;

    static void Reflect(engine::Reflector<CommentInfo>& r);
};

struct CommenterNames {
    std::string commenterName;

    static void Reflect(engine::Reflector<CommenterNames>& r);
};

// One comment as the game shows it: the text and who wrote it.
struct CommentDetails {
    CommentInfo commentInfo;
    CommenterNames commenterNames;
};

// The comments and commenter names a comment game draws from, and how many it shows.
class CommentsSo : public engine::DataAsset {
public:
    int32_t totalNumberOfComments = 1;
    std::vector<CommentInfo> commentsList;
    // Each game takes a name at most once, so it needs at least totalNumberOfComments of them.
    std::vector<CommenterNames> commenterList;

    static void Reflect(engine::Reflector<CommentsSo>& r);
    // No comment to show, or fewer names than a game gives out, stops the load.
    void Validate(engine::LoadContext& context) const;
};
