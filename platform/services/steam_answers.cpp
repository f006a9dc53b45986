/*
 * Builds the answers to leaderboard downloads and Workshop publishing as events with a type,
 * numbers and strings. The request id goes into each one, so that the asker can match an answer to
 * its request.
 */
#include "platform/services/steam_service.hpp"

#include <string>

#include "platform/data/quoted_text.hpp"

namespace eng {

AsyncEvent leaderboardAnswer(long requestId, std::string_view board, const std::vector<LeaderboardEntry>& entries) {
    AsyncEvent answer;
    answer.type = "leaderboard_download";
    answer.reals["id"] = static_cast<double>(requestId);
    answer.reals["count"] = static_cast<double>(entries.size());
    answer.strings["board"] = std::string(board);
    std::string json = "{\"entries\":[";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        // Keys count from 1 while the index counts from 0: the entry at index 0 fills name1,
        // score1 and rank1.
        const std::string k = std::to_string(i + 1);
        answer.strings["name" + k] = entry.name;
        answer.reals["score" + k] = entry.score;
        answer.reals["rank" + k] = entry.rank;
        // The comma goes before each row but the first, so no entries give {"entries":[]} and two
        // rows get one comma between them.
        if (i > 0) json += ",";
        // The name is free text and needs JSON quoting; score and rank are integers and go in as
        // they are.
        json += "{\"name\":" + quotedText(entry.name, QuoteStyle::Json) + ",\"score\":" + std::to_string(entry.score) +
                ",\"rank\":" + std::to_string(entry.rank) + "}";
    }
    answer.strings["entries"] = json + "]}";
    return answer;
}

AsyncEvent workshopAnswerOk(long requestId, long itemId, std::string_view title) {
    AsyncEvent answer;
    answer.type = "workshop_publish";
    answer.reals["id"] = static_cast<double>(requestId);
    answer.reals["ok"] = 1;
    answer.reals["item_id"] = static_cast<double>(itemId);
    answer.strings["title"] = std::string(title);
    return answer;
}

AsyncEvent workshopAnswerFailed(long requestId, std::string_view title, std::string_view error) {
    AsyncEvent answer;
    answer.type = "workshop_publish";
    answer.reals["id"] = static_cast<double>(requestId);
    answer.reals["ok"] = 0;
    answer.strings["title"] = std::string(title);
    answer.strings["error"] = std::string(error);
    return answer;
}

} // namespace eng
