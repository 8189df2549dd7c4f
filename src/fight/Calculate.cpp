#include "fight/Calculate.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/Rounding.h"

namespace tolvane {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An exponent letter inside a number: after a digit or a decimal point and
// before a digit or a signed digit ("1E+07", "2.5e-3").
bool IsExponentAt(std::string_view text, size_t i) {
    if (text[i] != 'E' && text[i] != 'e') return false;
    if (i == 0 || !(IsDigit(text[i - 1]) || text[i - 1] == '.')) return false;
    size_t next = i + 1;
    if (next < text.size() && (text[next] == '+' || text[next] == '-')) ++next;
    return next < text.size() && IsDigit(text[next]);
}

// Only numbers, operators, brackets and blanks may reach the evaluator.
bool IsArithmeticText(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) continue;
        switch (c) {
            case '.':
            case '+':
            case '-':
            case '*':
            case '/':
            case '(':
            case ')':
            case '[':
            case ']':
            case ' ':
            case '\t': continue;
            default:
                if (IsExponentAt(text, i)) continue;
                return false;
        }
    }
    return true;
}

bool IsOperatorToken(const std::string& token) {
    return token.size() == 1 && (token[0] == '*' || token[0] == '/' || token[0] == '+' || token[0] == '-');
}

// A sign that belongs to the number: the first character, a sign right after
// "[" (a negative intermediate) or the sign of an exponent.
bool IsOperatorAt(std::string_view text, size_t i) {
    const char c = text[i];
    if (c == '*' || c == '/') return true;
    if (c != '+' && c != '-') return false;
    if (i == 0) return c == '+';
    const char prev = text[i - 1];
    if (c == '-' && prev == '[') return false;
    if ((prev == 'E' || prev == 'e') && i >= 2 && (IsDigit(text[i - 2]) || text[i - 2] == '.')) return false;
    return true;
}

std::vector<std::string> Tokenise(std::string_view text) {
    std::vector<std::string> tokens;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!IsOperatorAt(text, i)) continue;
        tokens.emplace_back(text.substr(start, i - start));
        tokens.emplace_back(1, text[i]);
        start = i + 1;
    }
    if (start < text.size()) tokens.emplace_back(text.substr(start));
    return tokens;
}

bool ParseOperand(const std::string& token, float& value) {
    std::string plain;
    plain.reserve(token.size());
    for (char c : token)
        if (c != '[' && c != ']') plain.push_back(c);
    return TryParseFloat(plain, value);
}

// The text an intermediate result is carried on in.
std::string ResultText(float value) {
    std::string text = FloatToString(value);
    return value < 0.0f ? "[" + text + "]" : text;
}

// Applies every operator of one rank, left to right, in one pass: each
// operator of the rank folds its right operand into the result kept on the
// left. False for an operator without an operand after it or an operand that
// is not a number.
bool ApplyRank(std::vector<std::string>& tokens, char first, char second, bool emptyIsZero) {
    if (tokens.size() < 2) return true;
    std::vector<std::string> kept;
    kept.reserve(tokens.size());
    kept.push_back(std::move(tokens.front()));
    for (size_t i = 1; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        if (!(IsOperatorToken(token) && (token[0] == first || token[0] == second))) {
            kept.push_back(std::move(tokens[i]));
            continue;
        }
        if (i + 1 >= tokens.size() || IsOperatorToken(tokens[i + 1])) return false;
        const std::string& left = kept.back();
        const std::string& right = tokens[i + 1];
        float a = 0.0f, b = 0.0f;
        if (!(emptyIsZero && left.empty()) && !ParseOperand(left, a)) return false;
        if (!(emptyIsZero && right.empty()) && !ParseOperand(right, b)) return false;
        float r = 0.0f;
        switch (token[0]) {
            case '*': r = a * b; break;
            case '/': r = std::isnan(b) ? 1.0f : a / b; break;
            case '+': r = a + b; break;
            default: r = a - b; break;
        }
        kept.back() = ResultText(r);
        ++i;  // the right operand is folded in
    }
    tokens = std::move(kept);
    return true;
}

// A text without brackets to one result token.
bool EvaluateFlat(std::string_view text, std::string& result) {
    std::vector<std::string> tokens = Tokenise(text);
    if (!ApplyRank(tokens, '*', '/', false)) return false;
    if (!ApplyRank(tokens, '+', '-', true)) return false;
    result = tokens.empty() ? std::string("0") : tokens.front();
    return true;
}

// One pass over the text: a bracket's content is evaluated at its closing
// bracket and its result text takes its place, so every bracket is the
// innermost one when it closes, and the result is spliced into the text
// around it exactly as written (a result right after a number joins it).
bool Evaluate(std::string_view text, float& value) {
    std::string flat;
    flat.reserve(text.size());
    std::vector<size_t> opened;
    std::string token;
    for (const char c : text) {
        if (c == '(') {
            opened.push_back(flat.size());
        } else if (c == ')') {
            if (opened.empty()) return false;
            const size_t start = opened.back();
            opened.pop_back();
            if (!EvaluateFlat(std::string_view(flat).substr(start), token)) return false;
            flat.resize(start);
            flat += token;
        } else {
            flat.push_back(c);
        }
    }
    if (!opened.empty()) return false;
    if (!EvaluateFlat(flat, token)) return false;
    return ParseOperand(token, value);
}

}  // namespace

bool Calculate::TryRun(std::string_view text, float& result) {
    result = 0.0f;
    if (text.empty()) return true;
    float value = 0.0f;
    if (!IsArithmeticText(text) || !Evaluate(text, value)) {
        DebugCustom::LogError("Calculate.Run: the formula is not plain arithmetic: " + std::string(text));
        return false;
    }
    result = value;
    return true;
}

float Calculate::Run(std::string_view text) const {
    float result = 0.0f;
    TryRun(text, result);
    return result;
}

void Calculate::InitSkillKeZhi(int64_t nSkillID, SkillValues values) {
    if (!m_dicJiNengKeZhi.ContainsKey(nSkillID)) m_dicJiNengKeZhi.Add(nSkillID, std::move(values));
}

float Calculate::GetSkillYaZhiValue(int64_t nAttackSkillID, int64_t nTargetSkillID) const {
    const SkillValues* values = m_dicJiNengKeZhi.Find(nAttackSkillID);
    if (!values) return 0.0f;
    const float* value = values->Find(nTargetSkillID);
    return value ? *value : 0.0f;
}

namespace {

bool Suppresses(const DictionaryView<int32_t, int32_t>& map, int32_t attacker, int32_t target) {
    const int32_t* suppressed = map.Find(attacker);
    return target == (suppressed ? *suppressed : -1);
}

}  // namespace

bool Calculate::IsGongFaYaZhi(int32_t nAttackGongFa, int32_t nTargetGongFa) const {
    return Suppresses(m_dicGongFaKeZhi, nAttackGongFa, nTargetGongFa);
}

bool Calculate::IsShiLiYaZhi(int32_t nAttackShiLi, int32_t nTargetShiLi) const {
    return Suppresses(m_dicShiLiKeZhi, nAttackShiLi, nTargetShiLi);
}

// ---- NormalAttackBuffer ----------------------------------------------------

namespace {

bool Missing(NormalAttackBuffer::Coefficients mods, const char* message) {
    if (!mods.empty()) return false;
    DebugCustom::LogError(message);
    return true;
}

}  // namespace

int32_t NormalAttackBuffer::BalanceMiss(int32_t nAccuracy, int32_t nDodge, bool bNormalAttack, Coefficients mods) {
    (void)nAccuracy;
    (void)nDodge;
    (void)bNormalAttack;
    if (Missing(mods, "NormalAttackBuffer::AttackHitRate Error")) return 0;
    const int32_t rate = SaturatingFloatToInt32(Calculate::GetInstance().Run("1/2+3") * 100.0f);
    return rate > 10000 ? 10000 : rate;
}

int32_t NormalAttackBuffer::BalanceDamage_Physic(int32_t nAttack, int32_t nDefence, Coefficients mods) {
    (void)nAttack;
    (void)nDefence;
    Missing(mods, "NormalAttackBuffer::BalanceDamage_Physic Error");
    return 0;
}

int32_t NormalAttackBuffer::BalanceDamage_Magic(int32_t nAttack, int32_t nDefence, Coefficients mods) {
    (void)nAttack;
    (void)nDefence;
    Missing(mods, "NormalAttackBuffer::BalanceDamage_Magic Error");
    return 0;
}

int32_t NormalAttackBuffer::BalanceCriticalDamage(int32_t nDamage, int32_t nRandom, int32_t nLuck, int32_t nCritical,
                                                  int32_t nLevelDef, int32_t nProfession, float fCriticalTimes,
                                                  int32_t nIndex, bool& bCritical, Coefficients mods) {
    (void)nLuck;
    (void)nCritical;
    (void)nLevelDef;
    (void)nProfession;
    (void)nIndex;
    if (Missing(mods, "NormalAttackBuffer::BalanceCriticalDamage Error")) return 0;
    if (nDamage > 0 && nRandom % 10000 < 0) {
        bCritical = true;
        return SaturatingFloatToInt32(static_cast<float>(nDamage) * fCriticalTimes);
    }
    return 0;
}

template class StaticInstance<Calculate>;

}  // namespace tolvane
