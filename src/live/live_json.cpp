/*
 * Builds the live JSON by appending straight into one std::string, with no document tree in
 * between. Object writes "{" when it is made and "}" when it goes out of scope, and its Key writes
 * the comma and the quoted key and hands back the same string, so nested arrays and objects are
 * written in place. PrerenderJson renders the class and meet JSON once per snapshot, while
 * StartNumberJson runs for each request. Every text value goes through Json, but keys are written
 * as given, so they must be plain literals.
 */
#include "live/live_json.h"

#include "live/web_text.h"

namespace kavalto::live {
namespace {

// Appends "key":value pairs with the commas between them.
class Object {
public:
    // The opening brace is written at once, so an Object must be made exactly where its value
    // belongs: right after a Key, a comma or an opening bracket.
    explicit Object(std::string& out) : out_(out) { out_ += '{'; }
    // The closing brace is appended only here, so the object's text is complete only after this
    // destructor has run.
    ~Object() { out_ += '}'; }
    // A copy would append a second closing brace when it was destroyed.
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The caller must write exactly one value after each Key. Two Keys in a row would give
    // "a":,"b": and break the JSON.
    std::string& Key(const char* key) {
        if (!first_) out_ += ',';
        first_ = false;
        out_ += '"';
        out_ += key;
        out_ += "\":";
        return out_;
    }
    // The value's JSON form comes whole from Json. No quotes are added here.
    void Text(const char* key, std::string_view value) { Key(key) += Json(value); }
    void Number(const char* key, int64_t value) { Key(key) += std::to_string(value); }
    void Flag(const char* key, bool value) { Key(key) += value ? "true" : "false"; }

private:
    std::string& out_;
    bool first_ = true;
};

// row is the zero-based index in the results vector, so the first row of a list is 0.
void RowJson(std::string& out, const ResultTableRow& row, size_t index) {
    Object o(out);
    o.Number("row", static_cast<int64_t>(index));
    o.Text("group", row.group);
    // The one-character kind becomes a one-letter string, for example 'T' becomes "T".
    o.Text("kind", std::string(1, row.kind));
    o.Number("team", row.team);
    o.Number("equipage", row.equipage);
    o.Text("place", row.place);
    o.Text("startNo", row.startNo);
    o.Text("name", row.name);
    o.Text("name2", row.name2);
    o.Text("time", row.time);
    o.Text("timeFaults", row.timeFaults);
    o.Text("faults", row.faults);
    o.Text("refusals", row.refusals);
    o.Text("result", row.result);
    o.Text("award", row.award);
    o.Flag("noResult", row.noResult);
    o.Flag("eliminated", row.eliminated);
    o.Flag("notPresent", row.notPresent);
}

// A comma goes before every element except the first, and an empty vector gives [].
void RowsJson(std::string& out, const std::vector<ResultTableRow>& rows) {
    out += '[';
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i != 0) out += ',';
        RowJson(out, rows[i], i);
    }
    out += ']';
}

void WaitingJson(std::string& out, const std::vector<WaitingStarter>& waiting) {
    out += '[';
    for (size_t i = 0; i < waiting.size(); ++i) {
        if (i != 0) out += ',';
        const WaitingStarter& s = waiting[i];
        Object o(out);
        o.Number("position", s.position);
        o.Number("team", s.team);
        o.Number("equipage", s.equipage);
        o.Text("startNo", s.startNo);
        o.Text("name", s.name);
        o.Text("name2", s.name2);
        // Key returns out itself, so the members array is written in place. The Object o of this
        // iteration closes the starter's object after the array.
        std::string& members = o.Key("members");
        members += '[';
        for (size_t m = 0; m < s.members.size(); ++m) {
            if (m != 0) members += ',';
            members += Json(s.members[m]);
        }
        members += ']';
    }
    out += ']';
}

// The meet's class list and each class's own JSON share these fields.
void ClassSummary(Object& o, const LiveClass& c) {
    o.Number("slot", c.slot);
    o.Text("name", c.name);
    o.Text("state", c.state);
    o.Number("entrants", c.entrants);
    o.Number("done", c.done);
    o.Flag("hasCombined", c.hasCombined);
}

void MeetHeader(Object& o, const Snapshot& s) {
    // The etag holds its surrounding quotes. substr(1, size-2) drops the first and last character,
    // so "\"abc-s\"" gives abc-s. This relies on the two quotes that BuildSnapshot always writes.
    o.Text("version", s.etag.substr(1, s.etag.size() - 2));
    o.Text("meetName", s.meetName);
    o.Text("organiser", s.organiser);
    o.Text("meetDate", s.meetDate);
    o.Number("run", s.run);
    o.Text("runName", s.runName);
}

}  // namespace

std::string MeetJson(const Snapshot& snapshot) {
    std::string out;
    {
        // The Object lives in its own block so that its destructor appends "}" before out is
        // returned. Returning inside the block would copy the text without the brace.
        Object o(out);
        MeetHeader(o, snapshot);
        // This is -1 when the snapshot has no classes, as FirstTvClass decides.
        o.Number("tvClass", snapshot.tvClass);
        std::string& classes = o.Key("classes");
        classes += '[';
        for (size_t i = 0; i < snapshot.classes.size(); ++i) {
            if (i != 0) classes += ',';
            // Each class object is nested on the same string and closed at the end of its
            // iteration.
            Object c(classes);
            ClassSummary(c, snapshot.classes[i]);
        }
        classes += ']';
    }
    return out;
}

std::string ClassJson(const Snapshot& snapshot, const LiveClass& c) {
    std::string out;
    {
        Object o(out);
        o.Text("version", snapshot.etag.substr(1, snapshot.etag.size() - 2));
        ClassSummary(o, c);
        o.Text("judge", c.judge);
        o.Number("courseLength", c.courseLength);
        o.Text("standardTime", c.standardTime);
        o.Text("maxTime", c.maxTime);
        RowsJson(o.Key("results"), c.results);
        WaitingJson(o.Key("waiting"), c.waiting);
        // The "combined" key is always present, holding either an object or JSON null, so readers
        // need not test for its absence.
        if (c.hasCombined) {
            std::string& combined = o.Key("combined");
            Object k(combined);
            k.Text("name", c.combinedName);
            RowsJson(k.Key("results"), c.combined);
        } else {
            o.Key("combined") += "null";
        }
    }
    return out;
}

// This writes into the snapshot, so it must run before the snapshot is shared with the server's
// threads.
void PrerenderJson(Snapshot& snapshot) {
    for (LiveClass& c : snapshot.classes) c.json = ClassJson(snapshot, c);
    snapshot.json = MeetJson(snapshot);
}

std::string StartNumberJson(const Snapshot& snapshot, int32_t startNo) {
    std::string out;
    {
        Object o(out);
        o.Text("version", snapshot.etag.substr(1, snapshot.etag.size() - 2));
        o.Number("startNo", startNo);
        std::string& entries = o.Key("entries");
        entries += '[';
        bool first = true;
        // Every entry stored under the number is listed. A number with no entry gives an empty
        // array.
        const auto [from, to] = snapshot.byStartNumber.equal_range(startNo);
        for (auto it = from; it != to; ++it) {
            if (!first) entries += ',';
            first = false;
            const StartNumberEntry& e = it->second;
            const LiveClass* c = snapshot.Class(e.slot);
            Object k(entries);
            k.Number("slot", e.slot);
            // A slot with no matching class gives an empty class name.
            k.Text("className", c != nullptr ? c->name : "");
            k.Text("name", e.row.name);
            k.Text("name2", e.row.name2);
            k.Text("place", e.row.place);
            k.Text("time", e.row.time);
            k.Text("faults", e.row.faults);
            k.Text("refusals", e.row.refusals);
            k.Text("result", e.row.result);
            k.Text("award", e.row.award);
            k.Text("teamName", e.teamName);
            k.Text("teamPlace", e.teamPlace);
            k.Text("teamResult", e.teamResult);
            k.Number("before", e.before);
        }
        entries += ']';
    }
    return out;
}

}  // namespace kavalto::live
