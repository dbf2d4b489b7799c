/*
 * Builds the HTML pages of the live results site from a Snapshot: the meet front page, class and
 * combined results, start-number pages, the venue screen, search results and a not-found page.
 * Most pages are assembled as Head, Body, Header, the main content and End, and snapshot texts
 * pass through Html before insertion. Body stores a poll URL, the shown version and an interval on
 * the body element. End appends the polling script that reads them, so a page reloads only when
 * its JSON reports a different version. Extra scripts keep a phone's chosen start numbers in
 * localStorage and turn the venue screen's result pages.
 */
#include "live/live_html.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "live/web_text.h"

namespace kavalto::live {
namespace {

// One inline stylesheet serves every page. Columns marked w hide on screens up to 480px wide, and
// body.tv switches to a dark theme whose text scales with the viewport width.
constexpr std::string_view kStyle = R"(
*{box-sizing:border-box}
body{margin:0;font-family:system-ui,-apple-system,"Segoe UI",Roboto,sans-serif;font-size:16px;color:#111;background:#f4f5f7}
header{background:#12355b;color:#fff;padding:10px 12px}
header a{color:#fff}
h1{font-size:1.3em;margin:0}
h2{font-size:1.1em;margin:18px 12px 6px}
.sub{font-size:.9em;opacity:.85}
main{max-width:960px;margin:0 auto;padding-bottom:24px}
a{color:#0b4f9c}
ul.list{list-style:none;margin:0;padding:0;background:#fff}
ul.list li{border-bottom:1px solid #ddd}
ul.list a,ul.list .item{display:flex;justify-content:space-between;gap:8px;padding:12px;text-decoration:none;color:#111}
.state{color:#555;white-space:nowrap}
ul.list a.stack{display:block}
.where{display:block;color:#555;margin-top:2px}
.busy{color:#b35c00;font-weight:600}
.done{color:#26734d}
table{width:100%;border-collapse:collapse;background:#fff;font-size:.9em}
th,td{padding:6px 4px;text-align:right;border-bottom:1px solid #e3e3e3;vertical-align:top}
th{background:#e8ecf2;font-weight:600}
td.n,th.n{text-align:left;width:45%}
td.n small{display:block;color:#555}
tr.t td{font-weight:600;background:#f0f4fa}
tr.m td.n{padding-left:16px}
tr.next td{background:#fff6d6}
table.wait td:first-child,table.wait th:first-child{width:1%;white-space:nowrap;text-align:left}
table.wait td.n{width:auto}
table.wait td:nth-child(2),table.wait th:nth-child(2){width:1%}
.tag{background:#b35c00;color:#fff;border-radius:3px;padding:0 4px;font-size:.8em;margin-left:4px}
.facts{padding:6px 12px;color:#333}
form{display:flex;gap:6px;padding:12px}
input[type=search]{flex:1;font-size:1em;padding:8px}
button{font-size:1em;padding:8px 12px}
.star{font-size:1.6em;background:none;border:none;color:#b8860b;cursor:pointer;padding:0 6px}
.empty{padding:12px;color:#555}
@media (max-width:480px){.w{display:none}}
body.tv{font-size:2.2vw;background:#000;color:#fff}
body.tv header{background:#12355b;font-size:1.2em}
body.tv table{background:#000;color:#fff;font-size:1em}
body.tv th{background:#1d2a3a;color:#fff}
body.tv td{border-color:#333}
body.tv td.n small{color:#bbb}
body.tv tr.t td{background:#111}
body.tv tr.next td{background:#3a2f00}
body.tv main{max-width:none}
body.tv .facts,body.tv .empty{color:#ddd}
)";

// Polls the page's JSON with the version it shows; an unchanged meet costs
// a 304, a changed one reloads the page.
constexpr std::string_view kPollScript = R"(
(function(){var b=document.body,u=b.getAttribute('data-poll'),v=b.getAttribute('data-version'),t=+b.getAttribute('data-every');
if(!u||!window.fetch)return;
function p(){fetch(u,{cache:'no-store',headers:{'If-None-Match':'"'+v+'"'}}).then(function(r){
if(r.status==200)return r.json().then(function(j){if(j.version!==v)location.reload();});
}).catch(function(){}).then(function(){setTimeout(p,t);});}
setTimeout(p,t);})();
)";

// The noscript refresh reloads the page every 15 seconds where scripts cannot poll; the search
// page turns it off.
std::string Head(std::string_view title, bool refreshWithoutScript = true) {
    std::string out = "<!DOCTYPE html>\n<html lang=\"nb\"><head><meta charset=\"utf-8\">"
                      "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">";
    out += "<title>" + Html(title) + "</title>";
    // Inside noscript, so it takes effect only where the polling script cannot run.
    if (refreshWithoutScript) out += "<noscript><meta http-equiv=\"refresh\" content=\"15\"></noscript>";
    out += "<style>";
    out += kStyle;
    out += "</style></head>";
    return out;
}

// The etag is expected in quotes, which are stripped: "abc" is stored as abc. The poll script adds
// them back for If-None-Match and compares the bare value with the JSON's version.
std::string Body(const Snapshot& s, std::string_view poll, int everyMs, std::string_view extraClass = "") {
    std::string out = "<body";
    // extraClass goes into the attribute unescaped; the only caller passing it gives the constant
    // "tv".
    if (!extraClass.empty()) out += " class=\"" + std::string(extraClass) + "\"";
    out += " data-poll=\"" + Html(poll) + "\" data-version=\"" + Html(s.etag.substr(1, s.etag.size() - 2)) +
           "\" data-every=\"" + std::to_string(everyMs) + "\">";
    return out;
}

// The poll script is always included; page-specific script is appended to the same script element.
std::string End(std::string_view moreScript = "") {
    std::string out = "<script>";
    out += kPollScript;
    out += moreScript;
    out += "</script></body></html>\n";
    return out;
}

// Joins the non-empty parts with " · ". With no organiser, the result starts with the date, and no
// separator leads.
std::string MeetLine(const Snapshot& s) {
    std::string line = s.organiser;
    for (const std::string* part : {&s.meetDate, &s.runName}) {
        if (part->empty()) continue;
        if (!line.empty()) line += " · ";
        line += *part;
    }
    return line;
}

// Picks the CSS state class. If no entrant is done, it is plain. If some are done, it is busy, for
// example 5 of 12. When done reaches entrants, it is done.
std::string StateClass(const LiveClass& c) {
    if (c.done == 0) return "state";
    return c.done >= c.entrants ? "state done" : "state busy";
}

std::string NameCell(const std::string& name, const std::string& name2) {
    std::string out = "<td class=\"n\">" + Html(name);
    if (!name2.empty()) out += "<small>" + Html(name2) + "</small>";
    return out + "</td>";
}

// The counted rows of a results list: placed and eliminated, in list order.
std::string ResultsTable(const std::vector<ResultTableRow>& rows) {
    // The result columns are Pl., Nr, dog name, time, time faults, faults, refusals, result and
    // award; the time-faults column carries the w class and hides on narrow screens.
    std::string out =
        "<table class=\"res\"><thead><tr><th>Pl.</th><th>Nr</th><th class=\"n\">Hund</th><th>Tid</th>"
        "<th class=\"w\">Tidsf.</th><th>F</th><th>V</th><th>Res.</th><th></th></tr></thead><tbody>";
    int shown = 0;
    for (const ResultTableRow& row : rows) {
        // Rows in the "none" group are neither shown nor counted toward shown.
        if (std::string_view(row.group) == "none") continue;
        ++shown;
        // T rows are styled as team rows and M rows as indented member rows.
        const char* kind = row.kind == 'T' ? " class=\"t\"" : row.kind == 'M' ? " class=\"m\"" : "";
        out += "<tr" + std::string(kind) + "><td>" + Html(row.place) + "</td><td>" + Html(row.startNo) + "</td>" +
               NameCell(row.name, row.name2) + "<td>" + Html(row.time) + "</td><td class=\"w\">" +
               Html(row.timeFaults) + "</td><td>" + Html(row.faults) + "</td><td>" + Html(row.refusals) +
               "</td><td>" + Html(row.result) + "</td><td>" + Html(row.award == " " ? "" : row.award) + "</td></tr>";
    }
    out += "</tbody></table>";
    // The empty message depends on rows shown, so a list holding only "none" rows still says no
    // results yet.
    if (shown == 0) out += "<p class=\"empty\">Ingen resultater ennå.</p>";
    return out;
}

// limit caps the rows shown: the class page passes the whole list and the venue screen passes 3.
// The first three rows get the highlighted "Neste" tag.
std::string WaitingTable(const std::vector<WaitingStarter>& waiting, size_t limit) {
    if (waiting.empty()) return "<p class=\"empty\">Ingen flere startende.</p>";
    std::string out = "<table class=\"wait\"><thead><tr><th>#</th><th>Nr</th><th class=\"n\">Hund</th></tr></thead><tbody>";
    for (size_t i = 0; i < waiting.size() && i < limit; ++i) {
        const WaitingStarter& s = waiting[i];
        out += i < 3 ? "<tr class=\"next\">" : "<tr>";
        out += "<td>" + std::to_string(i + 1) + (i < 3 ? "<span class=\"tag\">Neste</span>" : "") + "</td><td>" +
               Html(s.startNo) + "</td><td class=\"n\">" + Html(s.name);
        if (!s.name2.empty()) out += "<small>" + Html(s.name2) + "</small>";
        // Team members are listed as extra small lines under the dog.
        for (const std::string& member : s.members) out += "<small>" + Html(member) + "</small>";
        out += "</td></tr>";
    }
    return out + "</tbody></table>";
}

// Parts are joined with " · ". A course length of 0 and empty texts are left out, while the state
// span is always added, so the paragraph is never empty.
std::string ClassFacts(const LiveClass& c) {
    std::string facts;
    auto add = [&facts](const std::string& text) {
        if (!facts.empty()) facts += " · ";
        facts += text;
    };
    if (!c.judge.empty()) add("Dommer: " + Html(c.judge));
    if (c.courseLength != 0) add("Banelengde: " + std::to_string(c.courseLength) + " m");
    if (!c.standardTime.empty()) add("Standardtid: " + Html(c.standardTime) + " s");
    if (!c.maxTime.empty()) add("Maks tid: " + Html(c.maxTime) + " s");
    add("<span class=\"" + StateClass(c) + "\">" + Html(c.state) + "</span>");
    return "<p class=\"facts\">" + facts + "</p>";
}

// homeLink adds a back link to the front page, labelled with the meet name or "Stevnet".
std::string Header(const Snapshot& s, std::string_view title, bool homeLink) {
    std::string out = "<header>";
    if (homeLink) out += "<div class=\"sub\"><a href=\"/\">← " + Html(s.meetName.empty() ? "Stevnet" : s.meetName) + "</a></div>";
    out += "<h1>" + Html(title) + "</h1>";
    const std::string line = MeetLine(s);
    if (!line.empty()) out += "<div class=\"sub\">" + Html(line) + "</div>";
    return out + "</header>";
}

// "Mine hunder": the start numbers this phone keeps, shown first on the front page.
constexpr std::string_view kMineScript = R"(
(function(){var l=[];try{l=JSON.parse(localStorage.getItem('kavalto-mine')||'[]');}catch(e){}
if(!l.length||!window.fetch)return;var s=document.getElementById('mine'),u=document.createElement('ul');u.className='list';
var h=document.createElement('h2');h.textContent='Mine hunder';s.appendChild(h);s.appendChild(u);
l.forEach(function(n){var li=document.createElement('li'),a=document.createElement('a');a.href='/startnr/'+encodeURIComponent(n);
var x=document.createElement('span'),y=document.createElement('span');y.className='state';x.textContent='Nr '+n;a.appendChild(x);a.appendChild(y);li.appendChild(a);u.appendChild(li);
fetch('/api/startnr/'+encodeURIComponent(n)+'.json').then(function(r){return r.json();}).then(function(j){
if(j.entries.length){x.textContent=j.entries[0].name+' ('+n+')';y.textContent=j.entries.map(function(e){
return e.before>=0?e.before+' før':(e.place?e.place+'. pl.':e.result);}).join(', ');}}).catch(function(){});});})();
)";

// Toggles this page's start number in the same kavalto-mine list that kMineScript reads. The
// button stays hidden until the script runs, so pages without scripts show no dead star.
constexpr std::string_view kStarScript = R"(
(function(){var b=document.getElementById('star');if(!b)return;var n=b.getAttribute('data-nr');
function get(){try{return JSON.parse(localStorage.getItem('kavalto-mine')||'[]');}catch(e){return [];}}
function show(){var on=get().indexOf(n)>=0;b.textContent=on?'★':'☆';b.title=on?'Fjern fra Mine hunder':'Legg til i Mine hunder';}
b.hidden=false;show();b.onclick=function(){var l=get(),i=l.indexOf(n);if(i>=0)l.splice(i,1);else l.push(n);
localStorage.setItem('kavalto-mine',JSON.stringify(l));show();};})();
)";

// The venue screen turns the results a page at a time.
constexpr std::string_view kTvScript = R"(
(function(){var rows=[].slice.call(document.querySelectorAll('table.res tbody tr'));var per=10,pages=Math.max(1,Math.ceil(rows.length/per));
var k=+(sessionStorage.getItem('kavalto-tv-page')||0)%pages,info=document.getElementById('page');
function show(){rows.forEach(function(r,i){r.style.display=(Math.floor(i/per)===k)?'':'none';});
if(info)info.textContent=pages>1?('Side '+(k+1)+' av '+pages):'';sessionStorage.setItem('kavalto-tv-page',k);}
show();setInterval(function(){k=(k+1)%pages;show();},10000);})();
)";

}  // namespace

// The front page polls the meet JSON every 5 seconds. The empty mine section is filled only by
// kMineScript, when the phone has saved numbers.
std::string MeetPage(const Snapshot& s) {
    std::string out = Head(s.meetName.empty() ? "Live resultater" : s.meetName);
    out += Body(s, "/api/stevne.json", 5000);
    out += Header(s, s.meetName.empty() ? "Live resultater" : s.meetName, false);
    out += "<main><form action=\"/sok\" method=\"get\" role=\"search\"><input type=\"search\" name=\"q\" "
           "placeholder=\"Startnummer eller hundens navn\" aria-label=\"Søk\"><button>Søk</button></form>";
    // An empty placeholder that kMineScript fills on phones with saved numbers.
    out += "<section id=\"mine\"></section><h2>Klasser</h2>";
    if (s.classes.empty()) {
        out += "<p class=\"empty\">Ingen klasser i dette løpet.</p>";
    } else {
        out += "<ul class=\"list\">";
        for (const LiveClass& c : s.classes) {
            out += "<li><a href=\"/klasse/" + std::to_string(c.slot) + "\"><span>" + Html(c.name) +
                   "</span><span class=\"" + StateClass(c) + "\">" + Html(c.state) + "</span></a></li>";
        }
        out += "</ul>";
    }
    out += "<p class=\"empty\"><a href=\"/tv\">Storskjerm</a></p></main>";
    return out + End(kMineScript);
}

// The class page polls its own class JSON. The combined link appears only when hasCombined is set,
// and the waiting list shows every starter.
std::string ClassPage(const Snapshot& s, const LiveClass& c) {
    const std::string slot = std::to_string(c.slot);
    std::string out = Head(c.name);
    out += Body(s, "/api/klasse/" + slot + ".json", 5000);
    out += Header(s, c.name, true);
    out += "<main>" + ClassFacts(c);
    if (c.hasCombined) out += "<p class=\"facts\"><a href=\"/klasse/" + slot + "/sammenlagt\">" + Html(c.combinedName) + "</a></p>";
    out += "<h2>Resultater</h2>" + ResultsTable(c.results);
    out += "<h2>Startende igjen</h2>" + WaitingTable(c.waiting, c.waiting.size());
    out += "</main>";
    return out + End();
}

// Polls the same class JSON as the class page, since combined results change with the class's
// results.
std::string CombinedPage(const Snapshot& s, const LiveClass& c) {
    std::string out = Head(c.combinedName);
    out += Body(s, "/api/klasse/" + std::to_string(c.slot) + ".json", 5000);
    out += Header(s, c.combinedName, true);
    out += "<main><p class=\"facts\"><a href=\"/klasse/" + std::to_string(c.slot) + "\">" + Html(c.name) + "</a></p>";
    out += ResultsTable(c.combined) + "</main>";
    return out + End();
}

// equal_range collects every entry under this number, one per class it runs in. The title uses the
// first entry's dog name.
std::string StartNumberPage(const Snapshot& s, int32_t startNo) {
    const std::string number = std::to_string(startNo);
    const auto [from, to] = s.byStartNumber.equal_range(startNo);
    std::string title = "Startnummer " + number;
    if (from != to) title = from->second.row.name + " (" + number + ")";
    std::string out = Head(title);
    out += Body(s, "/api/startnr/" + number + ".json", 5000);
    out += Header(s, title, true);
    out += "<main><p class=\"facts\"><button id=\"star\" class=\"star\" hidden data-nr=\"" + number +
           "\">☆</button> Mine hunder</p>";
    if (from == to) {
        // Shown when the number has no entry in this run.
        out += "<p class=\"empty\">Startnummer " + number + " er ikke med i dette løpet.</p>";
    } else {
        out += "<ul class=\"list\">";
        for (auto it = from; it != to; ++it) {
            const StartNumberEntry& e = it->second;
            const LiveClass* c = s.Class(e.slot);
            std::string where;
            // before counts starters still ahead: 0 reads "Neste ut", 3 reads "3 startende før
            // deg". Otherwise a team entry shows the team's place, or its result when unplaced,
            // followed by the dog's own result.
            if (e.before >= 0) {
                where = e.before == 0 ? "Neste ut" : std::to_string(e.before) + " startende før deg";
            } else if (!e.teamName.empty()) {
                where = "Lag " + e.teamName + ": " + (e.teamPlace.empty() ? e.teamResult : e.teamPlace + ". plass");
                if (!e.row.result.empty()) where += " · egen: " + e.row.result;
            } else if (!e.row.place.empty()) {
                where = e.row.place + ". plass · " + e.row.time + " s · " + e.row.result;
            } else {
                where = e.row.result.empty() ? "Ikke startet" : e.row.result;
            }
            // The award is appended unless it is empty or a single space.
            if (e.row.award != " " && !e.row.award.empty()) where += " · " + e.row.award;
            // Class above, where the dog stands below: long texts wrap on a phone.
            out += "<li><a class=\"stack\" href=\"/klasse/" + std::to_string(e.slot) + "\"><strong>" +
                   Html(c != nullptr ? c->name : "") +
                   // A private meet numbers each class apart: another dog may carry the number there.
                   (e.row.name != from->second.row.name ? " · " + Html(e.row.name) : std::string()) +
                   "</strong><span class=\"where\">" + Html(where) + "</span></a></li>";
        }
        out += "</ul>";
    }
    out += "</main>";
    return out + End(kStarScript);
}

// The venue screen polls the meet JSON every 3 seconds and shows the snapshot's tvClass. Its
// waiting table is capped at 3 starters.
std::string TvPage(const Snapshot& s) {
    const LiveClass* c = s.Class(s.tvClass);
    std::string out = Head(c != nullptr ? c->name : "Live resultater", true);
    out += Body(s, "/api/stevne.json", 3000, "tv");
    // Without a class, the page shows the meet name and a short notice, and still polls so it
    // picks up classes when they appear.
    if (c == nullptr) {
        out += Header(s, s.meetName.empty() ? "Live resultater" : s.meetName, false);
        out += "<main><p class=\"empty\">Ingen klasser i dette løpet.</p></main>";
        return out + End();
    }
    out += Header(s, c->name, false);
    // The empty page paragraph is filled by kTvScript with the current page number.
    out += "<main>" + ClassFacts(*c) + "<p class=\"facts\" id=\"page\"></p>" + ResultsTable(c->results);
    out += "<h2>Neste</h2>" + WaitingTable(c->waiting, 3) + "</main>";
    return out + End(kTvScript);
}

// The empty poll URL makes the polling script return at once, so search results never reload.
// Matching lowercases byte by byte and accepts an exact start number or a substring of a dog name.
std::string SearchPage(const Snapshot& s, std::string_view query) {
    std::string needle;
    for (const char ch : query) needle += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    std::string out = Head("Søk", false) + Body(s, "", 0) + Header(s, "Søk: " + std::string(query), true) + "<main>";
    // A set keeps each number once, in ascending order, even when it runs in several classes.
    std::set<int32_t> found;
    if (!needle.empty()) {
        for (const auto& [number, entry] : s.byStartNumber) {
            std::string name;
            for (const char ch : entry.row.name) name += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            if (std::to_string(number) == needle || name.find(needle) != std::string::npos) found.insert(number);
        }
    }
    if (found.empty()) {
        out += "<p class=\"empty\">Ingen treff.</p>";
    } else {
        out += "<ul class=\"list\">";
        for (const int32_t number : found) {
            // find gives one entry for the number, and its dog name is the one listed.
            const StartNumberEntry& e = s.byStartNumber.find(number)->second;
            out += "<li><a href=\"/startnr/" + std::to_string(number) + "\"><span>" + Html(e.row.name) +
                   "</span><span class=\"state\">" + std::to_string(number) + "</span></a></li>";
        }
        out += "</ul>";
    }
    out += "</main>";
    return out + End();
}

// A standalone page without stylesheet, snapshot or scripts.
std::string NotFoundPage() {
    return "<!DOCTYPE html>\n<html lang=\"nb\"><head><meta charset=\"utf-8\"><title>Finnes ikke</title></head>"
           "<body><h1>Finnes ikke</h1><p><a href=\"/\">Til forsiden</a></p></body></html>\n";
}

}  // namespace kavalto::live
