// qvx's shell completions (packaging/completions/, written by CMake from
// one table): each shell's script offers exactly the options qvx --help
// lists, the date forms of its KIND line and the words of every option it
// shows as A|B|C; bash's and fish's completion run on command lines; each
// script parses in its shell. A shell that is not installed is skipped
// with a message.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Words = std::set<std::string>;

const std::string kFolder = QVX_COMPLETIONS;
const char* const kBashCompletion = "/usr/share/bash-completion/bash_completion";

struct Result {
    int status = -1;
    std::string out;
};

// Runs argv (found on PATH) with standard output read back and standard
// error dropped.
Result RunProgram(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    Result result;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) result.out.append(buffer, size_t(n));
    close(pipeFds[0]);
    if (spawned != 0) return {};
    int status = 0;
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

bool Installed(const char* program) {
    return RunProgram({"sh", "-c", std::string("command -v ") + program}).status == 0;
}

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Words Split(const std::string& text, char by = ' ') {
    Words words;
    std::stringstream in(text);
    for (std::string w; std::getline(in, w, by);)
        if (!w.empty()) words.insert(w);
    return words;
}

// What qvx --help says: every option it names, the forms of the KIND line,
// and the words of each option shown as --option A|B|C.
struct Help {
    Words options;
    Words forms;
    std::map<std::string, Words> values;
};

const Help& QvxHelp() {
    static const Help help = [] {
        Help h;
        const Result r = RunProgram({QVX_BINARY, "--help"});
        EXPECT_EQ(r.status, 0);
        const std::regex option("--[a-z][a-z0-9-]*");
        for (std::sregex_iterator m(r.out.begin(), r.out.end(), option), end; m != end; ++m)
            h.options.insert(m->str());
        const std::regex choice("(--[a-z][a-z0-9-]*) ([^ |]+(\\|[^ |]+)+)");
        for (std::sregex_iterator m(r.out.begin(), r.out.end(), choice), end; m != end; ++m)
            h.values[(*m)[1]] = Split((*m)[2], '|');
        // The forms: the words after the last KIND of the --first-cal line
        // and on its continuation lines, up to the default in parentheses.
        std::stringstream lines(r.out);
        std::string forms;
        bool inForms = false;
        for (std::string line; std::getline(lines, line);) {
            if (line.find("--first-cal KIND") != std::string::npos) {
                forms = line.substr(line.rfind("KIND") + 4);
                inForms = true;
            } else if (inForms && line.find_first_not_of(' ') >= 8 && line.find("--") == std::string::npos) {
                forms += " " + line;
            } else {
                inForms = false;
            }
        }
        h.forms = Split(forms.substr(0, forms.find('(')));
        return h;
    }();
    return help;
}

// What a script offers: its options and the words offered for the value of
// each option that has words.
struct Offer {
    Words options;
    std::map<std::string, Words> values;
};

// bash's own completion function on command lines (the last word is the
// one completed): one output line each, the candidates separated by
// blanks.
std::vector<Words> BashComplete(const std::vector<std::string>& lines) {
    const std::string script = std::string("source ") + kBashCompletion + R"( && source "$1" || exit 1
shift
for line in "$@"; do
  read -ra COMP_WORDS <<< "$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _qvx qvx "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
  echo "${COMPREPLY[*]}"
done)";
    std::vector<std::string> argv = {"bash", "-c", script, "bash", kFolder + "/qvx"};
    argv.insert(argv.end(), lines.begin(), lines.end());
    const Result r = RunProgram(argv);
    EXPECT_EQ(r.status, 0);
    std::vector<Words> out;
    std::stringstream in(r.out);
    for (std::string line; std::getline(in, line);) out.push_back(Split(line));
    EXPECT_EQ(out.size(), lines.size());
    out.resize(lines.size());
    return out;
}

Offer BashOffer() {
    std::vector<std::string> lines = {"qvx --"};
    std::vector<std::string> valued;
    for (const auto& [option, words] : QvxHelp().values) valued.push_back(option);
    for (const char* form : {"--first-cal", "--second-cal"}) valued.push_back(form);
    for (const std::string& option : valued) lines.push_back("qvx " + option + " ");
    const std::vector<Words> got = BashComplete(lines);
    Offer offer;
    offer.options = got[0];
    for (size_t i = 0; i < valued.size(); ++i) offer.values[valued[i]] = got[i + 1];
    return offer;
}

// zsh: the argument descriptions of _arguments, '--option[...]' or '--option=[...]:name:(words)'.
Offer ZshOffer() {
    const std::string text = Read(kFolder + "/_qvx");
    const std::regex argument(R"('(--[a-z0-9-]+)=?\[[^\]]*\](:[^:']*:\(([^)']*)\))?)");
    Offer offer;
    for (std::sregex_iterator m(text.begin(), text.end(), argument), end; m != end; ++m) {
        offer.options.insert((*m)[1]);
        if ((*m)[3].matched) offer.values[(*m)[1]] = Split((*m)[3]);
    }
    return offer;
}

// fish: complete -c qvx -l option [... -a 'words'].
Offer FishOffer() {
    const std::string text = Read(kFolder + "/qvx.fish");
    const std::regex line(R"(complete -c qvx -l ([a-z0-9-]+)([^\n]*))");
    const std::regex words(R"(-a '([^'(]*)')");
    Offer offer;
    for (std::sregex_iterator m(text.begin(), text.end(), line), end; m != end; ++m) {
        const std::string option = "--" + (*m)[1].str();
        offer.options.insert(option);
        std::smatch w;
        const std::string rest = (*m)[2];
        if (std::regex_search(rest, w, words)) offer.values[option] = Split(w[1]);
    }
    return offer;
}

std::string Show(const Words& words) {
    std::string s;
    for (const std::string& w : words) s += (s.empty() ? "" : " ") + w;
    return s;
}

void ExpectOffersTheHelp(Offer offer) {
    const Help& help = QvxHelp();
    EXPECT_EQ(Show(offer.options), Show(help.options)) << "the options, as qvx --help lists them";
    ASSERT_FALSE(help.forms.empty()) << "qvx --help names the forms on its --first-cal KIND line";
    for (const char* option : {"--first-cal", "--second-cal"}) {
        EXPECT_EQ(Show(offer.values[option]), Show(help.forms))
            << option << " offers the forms of qvx --help";
    }
    ASSERT_FALSE(help.values.empty());
    for (const auto& [option, words] : help.values) {
        EXPECT_EQ(Show(offer.values[option]), Show(words)) << option << " offers the words of qvx --help";
    }
}

TEST(Completion, EachShellOffersTheOptionsFormsAndValuesOfHelp) {
    {
        SCOPED_TRACE("zsh");
        ExpectOffersTheHelp(ZshOffer());
    }
    {
        SCOPED_TRACE("fish");
        ExpectOffersTheHelp(FishOffer());
    }
    if (!std::filesystem::exists(kBashCompletion)) {
        GTEST_SKIP() << "bash-completion is not installed: bash's completion is not run";
    }
    SCOPED_TRACE("bash");
    ExpectOffersTheHelp(BashOffer());
}

struct Case {
    const char* line;  // the last word is the one completed
    const char* expected;
};

// Where the shells agree; fish offers options only after a dash.
const Case kCases[] = {
    {"qvx --fi", "--first --first-cal"},
    {"qvx --first-cal J", "JC JDN"},
    {"qvx --format D", "DMY"},
    {"qvx --thousands n", "none"},
    {"qvx --clear s", "second"},
    {"qvx --lang ", "de en es"},
    {"qvx --weekend fri,s", "fri,sat fri,sun"},
    {"qvx --weekend n", "none"},
    {"qvx --first ", ""},
    {"qvx --today ", ""},
    {"qvx --month 2024 ", "1 10 11 12 2 3 4 5 6 7 8 9"},
    {"qvx --month 2024 1", "1 10 11 12"},
    {"qvx 2024 --lang de --month ", "1 10 11 12 2 3 4 5 6 7 8 9"},
    {"qvx --month ", ""},
    {"qvx --month 2024 5 --j", "--jobs --julian"},
    {"qvx --first 2024-05-17 --no-", "--no-hyphen --no-verbose --no-weekends --no-year-digit"},
};

// A folder with two holiday files and another file.
std::string HolidayFolder() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qvx-completion-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (const char* name : {"holidays.ics", "holidays.txt", "other.txt"})
        std::ofstream(folder / name) << "\n";
    return folder.string();
}

TEST(Completion, BashCompletesCommandLines) {
    if (!std::filesystem::exists(kBashCompletion)) {
        GTEST_SKIP() << "bash-completion is not installed: bash's completion is not run";
    }
    const std::string folder = HolidayFolder();
    std::vector<std::string> lines;
    for (const Case& c : kCases) lines.push_back(c.line);
    lines.push_back("qvx ");
    lines.push_back("qvx --sep ");
    lines.push_back("qvx --holidays " + folder + "/ho");
    const std::vector<Words> got = BashComplete(lines);
    for (size_t i = 0; i < std::size(kCases); ++i) {
        EXPECT_EQ(Show(got[i]), kCases[i].expected) << kCases[i].line;
    }
    EXPECT_EQ(got[std::size(kCases)], QvxHelp().options) << "qvx and a blank: every option";
    EXPECT_EQ(Show(got[std::size(kCases) + 1]), "- . /");
    EXPECT_EQ(Show(got[std::size(kCases) + 2]), folder + "/holidays.ics " + folder + "/holidays.txt");
    std::filesystem::remove_all(folder);
}

TEST(Completion, FishCompletesCommandLines) {
    if (!Installed("fish")) GTEST_SKIP() << "fish is not installed: its completion is not run";
    const std::string folder = HolidayFolder();
    std::vector<Case> cases(std::begin(kCases), std::end(kCases));
    const std::string holidays = "qvx --holidays " + folder + "/ho";
    const std::string files = folder + "/holidays.ics " + folder + "/holidays.txt";
    cases.push_back({holidays.c_str(), files.c_str()});
    // fish leaves out a candidate with a leading dot until a dot is typed.
    cases.push_back({"qvx --sep ", "- /"});
    cases.push_back({"qvx --sep .", "."});
    cases.push_back({"qvx --format=M", "--format=MDY"});
    for (const Case& c : cases) {
        const Result r = RunProgram({"fish", "--no-config", "-c", "source $argv[1]; complete -C $argv[2]",
                                     kFolder + "/qvx.fish", c.line});
        EXPECT_EQ(r.status, 0) << c.line;
        Words got;
        std::stringstream in(r.out);
        for (std::string l; std::getline(in, l);)
            got.insert(l.substr(0, l.find('\t')));  // less its description
        EXPECT_EQ(Show(got), c.expected) << c.line;
    }
    std::filesystem::remove_all(folder);
}

TEST(Completion, EachScriptParsesInItsShell) {
    EXPECT_EQ(RunProgram({"bash", "-n", kFolder + "/qvx"}).status, 0);
    if (Installed("zsh")) {
        EXPECT_EQ(RunProgram({"zsh", "-n", kFolder + "/_qvx"}).status, 0);
        // Found in the function path, it is the completion of qvx.
        const Result registered =
            RunProgram({"zsh", "-f", "-c",
                        "fpath=($1 $fpath); autoload -Uz compinit; compinit -u -D; print -r -- $_comps[qvx]",
                        "zsh", kFolder});
        EXPECT_EQ(registered.out, "_qvx\n");
    } else {
        std::printf("zsh is not installed: its script is not checked\n");
    }
    if (Installed("fish")) {
        EXPECT_EQ(RunProgram({"fish", "--no-config", "--no-execute", kFolder + "/qvx.fish"}).status, 0);
    } else {
        std::printf("fish is not installed: its script is not checked\n");
    }
}

}  // namespace
