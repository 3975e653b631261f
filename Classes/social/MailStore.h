// The table `InboxInfo`: every accepted mail, as the server sent it. Beside it `InboxUsed` keeps the ids of
// the mails that were collected or bought, which a server that sends one again must not make pay twice.
#pragma once

#include "social/Mail.h"

namespace MailStore {

/// The most mails that the table keeps, five full lists: a server that sends more has the rest wait with it.
inline constexpr int kMostStored = 1000;
/// The width of the table's text column: a mail's text, as stored, is no longer.
inline constexpr std::size_t kLongestText = 8000;

/// Makes the table when it is missing, and says whether it was there before.
bool open();
/// A mail that is stored already stays as it is.
void insert(std::int64_t id, const std::string& text);
bool contains(std::int64_t id);
int count();
void erase(std::int64_t id);
/// Notes the mail as used, in one step with its gift when one is being paid.
void markUsed(std::int64_t id);
bool wasUsed(std::int64_t id);
/// The valid ones that were not used, each under its own id, by ascending id.
std::vector<Mail> readAll();

} // namespace MailStore
