#pragma once
// One libcurl handle that GETs a URL again and again, on one connection for as long as the
// server keeps it open: the plain client that the benchmarks hold servers and the engine to.
#include <curl/curl.h>

#include <string>

namespace bench {

class PlainCurl {
public:
    explicit PlainCurl(std::string url) : m_url(std::move(url)) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_easy = curl_easy_init();
        curl_easy_setopt(m_easy, CURLOPT_URL, m_url.c_str());
        curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &Collect);
        curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, &m_body);
    }
    ~PlainCurl() { curl_easy_cleanup(m_easy); }
    PlainCurl(const PlainCurl&) = delete;
    PlainCurl& operator=(const PlainCurl&) = delete;

    // One GET; false unless it was answered with 200.
    bool Get() {
        m_body.clear();
        long code = 0;
        long opened = 0;
        bool answered = curl_easy_perform(m_easy) == CURLE_OK &&
                        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK;
        curl_easy_getinfo(m_easy, CURLINFO_NUM_CONNECTS, &opened);
        m_connections += opened;
        return answered && code == 200;
    }
    const std::string& body() const { return m_body; }
    // How many connections the GETs so far have opened.
    long connections() const { return m_connections; }

private:
    static size_t Collect(char* data, size_t size, size_t count, void* target) {
        static_cast<std::string*>(target)->append(data, size * count);
        return size * count;
    }

    std::string m_url;
    CURL* m_easy = nullptr;
    std::string m_body;
    long m_connections = 0;
};

}  // namespace bench
