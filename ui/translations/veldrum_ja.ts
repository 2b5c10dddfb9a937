<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Size in %1</source>
        <translation>サイズ (%1)</translation>
    </message>
    <message>
        <source>Size in bytes</source>
        <translation>サイズ (バイト)</translation>
    </message>
    <message>
        <source>1 %1 = %2 bytes</source>
        <translation>1 %1 = %2 バイト</translation>
    </message>
    <message>
        <source>Speed in %1</source>
        <translation>速度 (%1)</translation>
    </message>
    <message>
        <source>Speed in bit/s</source>
        <translation>速度 (bit/s)</translation>
    </message>
    <message>
        <source>1 %1 = %2 bit/s</source>
        <translation>1 %1 = %2 bit/s</translation>
    </message>
    <message>
        <source>%1 %2 counted in powers of 1000 (%3 bit/s)</source>
        <translation>1000 の累乗で数えて %1 %2 (%3 bit/s)</translation>
    </message>
    <message>
        <source>Speed in bytes/s</source>
        <translation>速度 (バイト/秒)</translation>
    </message>
    <message>
        <source>1 %1 = %2 bytes/s</source>
        <translation>1 %1 = %2 バイト/秒</translation>
    </message>
    <message>
        <source>%1 %2 counted in powers of 1000 (%3 bytes/s)</source>
        <translation>1000 の累乗で数えて %1 %2 (%3 バイト/秒)</translation>
    </message>
    <message>
        <source>Time in seconds</source>
        <translation>所要時間 (秒)</translation>
    </message>
    <message>
        <source>Time in minutes</source>
        <translation>所要時間 (分)</translation>
    </message>
    <message>
        <source>1 minute = %1 seconds</source>
        <translation>1 分 = %1 秒</translation>
    </message>
    <message>
        <source>Time in hours</source>
        <translation>所要時間 (時間)</translation>
    </message>
    <message>
        <source>1 hour = %1 seconds</source>
        <translation>1 時間 = %1 秒</translation>
    </message>
    <message>
        <source>Time in days</source>
        <translation>所要時間 (日)</translation>
    </message>
    <message>
        <source>1 day = %1 seconds</source>
        <translation>1 日 = %1 秒</translation>
    </message>
    <message>
        <source>Lock the size</source>
        <translation>サイズを固定</translation>
    </message>
    <message>
        <source>Lock the size: its fields are kept and the other two quantities follow each other (%1)</source>
        <translation>サイズを固定: その欄の値を保ち、残りの二つの量を互いから計算します (%1)</translation>
    </message>
    <message>
        <source>Lock the speed</source>
        <translation>速度を固定</translation>
    </message>
    <message>
        <source>Lock the speed: its fields are kept and the other two quantities follow each other (%1)</source>
        <translation>速度を固定: その欄の値を保ち、残りの二つの量を互いから計算します (%1)</translation>
    </message>
    <message>
        <source>Lock the time</source>
        <translation>時間を固定</translation>
    </message>
    <message>
        <source>Lock the time: its fields are kept and the other two quantities follow each other (%1)</source>
        <translation>時間を固定: その欄の値を保ち、残りの二つの量を互いから計算します (%1)</translation>
    </message>
    <message>
        <source>Duration, whole days</source>
        <translation>期間 (日数)</translation>
    </message>
    <message>
        <source>Duration, time of day</source>
        <translation>期間 (時分秒)</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>終了時刻</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>Size in Bytes</source>
        <translation>サイズ (バイト)</translation>
    </message>
    <message>
        <source>Start date calendar</source>
        <translation>開始日のカレンダー</translation>
    </message>
    <message>
        <source>End date calendar</source>
        <translation>終了日のカレンダー</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>Which amount? Two are in the text</source>
        <translation>どの値ですか？ テキストに2つあります</translation>
    </message>
    <message>
        <source>Which amount? Several are in the text</source>
        <translation>どの値ですか？ テキストに複数あります</translation>
    </message>
    <message>
        <source>Not a size: %1</source>
        <translation>サイズではありません: %1</translation>
    </message>
    <message>
        <source>Not a speed: %1</source>
        <translation>速度ではありません: %1</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>数値ではありません: %1</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Size: %1</source>
        <translation>サイズ: %1</translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <translation>速度: %1</translation>
    </message>
    <message>
        <source>Speed in SI: %1</source>
        <translation>速度 (SI 単位): %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>所要時間: %1</translation>
    </message>
    <message>
        <source>Duration: %1 days %2</source>
        <translation>期間: %1 日 %2</translation>
    </message>
    <message>
        <source>Start: %1 %2</source>
        <translation>開始: %1 %2</translation>
    </message>
    <message>
        <source>End: %1 %2</source>
        <translation>終了: %1 %2</translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>日</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Speed (bits)</source>
        <translation>速度 (ビット)</translation>
    </message>
    <message>
        <source>Speed (bytes)</source>
        <translation>速度 (バイト)</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>所要時間</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Some values are on their limit.
Results may not be accurate</source>
        <translation>一部の値が上限に達しています。
結果は正確でない可能性があります</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
</TS>
