#pragma once

// Launch and system counters (GAMESYSTEMTABLE) and the player's sound and rating-prompt settings
// (settings store keys "isbgmmute", "issfxmute", "rateUs"). Setters change memory; the save
// operations write one value each.
class SystemUserDataManager {
public:
    virtual ~SystemUserDataManager() = default;

    bool init();        // loadData
    void loadData();
    void saveVersionData();
    void saveRunCntData();
    void saveDayCntData();
    void saveIsBgmMute();
    void saveIsSfxMute();   // stored as a boolean: true when not 0
    void saveRateUs();
    void saveData();        // every value but rateUs

    virtual int getVersion() { return version; }
    virtual void setVersion(int value) { version = value; }
    virtual int getRunCnt() { return runCnt; }
    virtual void setRunCnt(int value) { runCnt = value; }
    virtual int getDayCnt() { return dayCnt; }
    virtual void setDayCnt(int value) { dayCnt = value; }
    virtual bool getIsBgmMute() { return isBgmMute; }
    virtual void setIsBgmMute(bool value) { isBgmMute = value; }
    virtual int getIsSfxMute() { return isSfxMute; }
    virtual void setIsSfxMute(int value) { isSfxMute = value; }
    virtual bool getRateUs() { return rateUs; }
    virtual void setRateUs(bool value) { rateUs = value; }

private:
    int version = 0;
    int runCnt = 0;
    int dayCnt = 0;
    bool isBgmMute = false;
    int isSfxMute = 0;
    bool rateUs = false;
};
