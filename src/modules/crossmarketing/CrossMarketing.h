#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The maker's cross-promotion module: registers the installation with the logging server (install
// report; the identifier it assigns is kept in "cmfile.cm") and reports every launch (access) and the
// install referrer (referrer report, after which "cmreferrer.cm" is rewritten empty). Requests are
// sent and forgotten: nothing waits for them and nothing is shown. Every value in an address is
// percent-encoded; an identifier is taken only when usable (CMHttpResponse::isUsableUuid), from the
// server as from the file.
class CrossMarketing {
public:
    static constexpr const char* kUuidFile = "cmfile.cm";
    static constexpr const char* kReferrerFile = "cmreferrer.cm";

    static CrossMarketing* getInstance();

    static void initialize(const std::string& gameId, const std::string& closeBtn, const std::string& selectBtn,
                           const std::string& navigater);
    static void loginCrossmarketing();
    static void installLogging();
    static void accessLogging();
    static void referrerLogging();
    static bool checkUUID();
    static uint64_t callHttpRequest(const std::string& url, const char* label,
                                    void (*handler)(bool success, const std::vector<uint8_t>& body));
    static std::string dataLoad(const std::string& name);
    static void dataSave(const std::string& content, const std::string& name);
    // The identifier in "cmfile.cm" when the file holds a usable one, else "".
    static std::string storedUuid();
    // The same, from the file's bytes.
    static std::string uuidFromFile(const std::string& content);

    static void responceInstallLogging(bool success, const std::vector<uint8_t>& body);
    static void responceAccessLogging(bool success, const std::vector<uint8_t>& body);
    static void responceReferrerLogging(bool success, const std::vector<uint8_t>& body);

    void settingServerUrl();
    std::string urlV3() const;
    std::string getUrlV3() const;
    std::string getUrlV3UUID() const;

    virtual const std::string& getStrCloseBtn() const { return strCloseBtn; }
    virtual void setStrCloseBtn(const std::string& value) { strCloseBtn = value; }
    virtual const std::string& getStrSelectBtn() const { return strSelectBtn; }
    virtual void setStrSelectBtn(const std::string& value) { strSelectBtn = value; }
    virtual const std::string& getStrNavigater() const { return strNavigater; }
    virtual void setStrNavigater(const std::string& value) { strNavigater = value; }
    virtual ~CrossMarketing() = default;

    const std::string& getUuid() const { return uuid; }
    int getRequestCnt() const { return requestCnt; }
    void reset();                       // forgets the identifier, the counts and the requests in flight (tests)

private:
    CrossMarketing();

    std::string serverUrl;
    std::string gameId;
    std::string uuid;
    std::string strCloseBtn;
    std::string strSelectBtn;
    std::string strNavigater;
    int requestCnt = 0;                 // requests sent this launch, for the dump
    std::string lastReport;             // the label of the last one
    std::vector<uint64_t> requestIds;   // every request sent this launch
};
