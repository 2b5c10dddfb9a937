<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Announcement</name>
    <message>
        <source>1 day</source>
        <translation>1日</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1日</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1時間</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1分</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1秒</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>Time derived: %1, %2</source>
        <translation>算出した所要時間: %1、%2</translation>
    </message>
    <message>
        <source>Time derived: %1, %2, ends %3</source>
        <translation>算出した所要時間: %1、%2、終了 %3</translation>
    </message>
    <message>
        <source>Speed derived: %1</source>
        <translation>算出した速度: %1</translation>
    </message>
    <message>
        <source>Speed derived: %1, %2 in SI units</source>
        <translation>算出した速度: %1、SI単位で %2</translation>
    </message>
    <message>
        <source>Size derived: %1</source>
        <translation>算出したサイズ: %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>1 byte</source>
        <translation>1 バイト</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 日</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 日</translation>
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
    <message>
        <source>Unlock the size: its fields can be edited again (%1)</source>
        <translation>サイズの固定を解除: その欄を再び編集できます (%1)</translation>
    </message>
    <message>
        <source>Unlock the speed: its fields can be edited again (%1)</source>
        <translation>速度の固定を解除: その欄を再び編集できます (%1)</translation>
    </message>
    <message>
        <source>Unlock the time: its fields can be edited again (%1)</source>
        <translation>時間の固定を解除: その欄を再び編集できます (%1)</translation>
    </message>
    <message>
        <source>Until this end</source>
        <translation>この終了まで</translation>
    </message>
    <message>
        <source>Until this end (%1): the duration becomes the time from the start to this end</source>
        <translation>この終了まで (%1): 期間を開始からこの終了までの時間にします</translation>
    </message>
    <message>
        <source>%1 %2 counted in powers of 1000 (%3 bytes)</source>
        <translation>1000 の累乗で数えて %1 %2 (%3 バイト)</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Digits only here. To give a unit, paste the text: %1</source>
        <translation>ここには数字だけを入力できます。単位を付けるにはテキストを貼り付けてください: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no place here</source>
        <translation>「%1」はここでは使えません</translation>
    </message>
    <message>
        <source>Three decimals at most</source>
        <translation>小数は3桁までです</translation>
    </message>
    <message>
        <source>At most %1 %2</source>
        <translation>最大 %1 %2</translation>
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
    <message>
        <source>No negative amounts: %1</source>
        <translation>負の値は使えません: %1</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Unlock the time to read a progress line</source>
        <translation>進行状況の行を読むには時間のロックを解除してください</translation>
    </message>
    <message>
        <source>%1: the line has no total, and the speed is locked</source>
        <translation>%1: 行に合計がなく、速度がロックされています</translation>
    </message>
    <message>
        <source>%1: the transfer has finished, no time is left</source>
        <translation>%1: 転送は完了しています。残り時間はありません</translation>
    </message>
    <message>
        <source>%1: the line has no rate yet</source>
        <translation>%1: 行にまだ転送速度がありません</translation>
    </message>
    <message>
        <source>%1: a summary, not a progress line</source>
        <translation>%1: 進行状況の行ではなく、要約です</translation>
    </message>
    <message>
        <source>%1: %2 done at %3; the line has no total, so the speed only</source>
        <translation>%1: %2 完了、%3。行に合計がないため速度のみ</translation>
    </message>
    <message>
        <source>%1: %2 of %3 done at %4</source>
        <translation>%1: %3 のうち %2 完了、%4</translation>
    </message>
    <message>
        <source>%1: %2 of %3 done at %4; the size is locked, so the speed only</source>
        <translation>%1: %3 のうち %2 完了、%4。サイズがロックされているため速度のみ</translation>
    </message>
    <message>
        <source>%1: %2 of %3 done at %4; the speed is locked, so what is left only</source>
        <translation>%1: %3 のうち %2 完了、%4。速度がロックされているため残りのみ</translation>
    </message>
    <message>
        <source>%1 — %2 left, ends %3</source>
        <translation>%1 — 残り %2、終了 %3</translation>
    </message>
    <message>
        <source>%1; %2 says %3</source>
        <translation>%1。%2 の表示は %3</translation>
    </message>
    <message>
        <source>From a progress line: %1</source>
        <translation>進行状況の行から: %1</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1 counted in powers of 1000: %2</source>
        <translation>1000 の累乗で数えて %1: %2</translation>
    </message>
    <message>
        <source>Duration %1</source>
        <translation>期間 %1</translation>
    </message>
    <message>
        <source>Pasted: %1</source>
        <translation>貼り付け: %1</translation>
    </message>
    <message>
        <source>Size locked: a new speed or time derives the other</source>
        <translation>サイズを固定しました: 新しい速度または時間からもう一方を算出します</translation>
    </message>
    <message>
        <source>Size unlocked</source>
        <translation>サイズの固定を解除しました</translation>
    </message>
    <message>
        <source>Speed locked: a new size or time derives the other</source>
        <translation>速度を固定しました: 新しいサイズまたは時間からもう一方を算出します</translation>
    </message>
    <message>
        <source>Speed unlocked</source>
        <translation>速度の固定を解除しました</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>開始 %1</translation>
    </message>
    <message>
        <source>Start %1, ends %2</source>
        <translation>開始 %1、終了 %2</translation>
    </message>
    <message>
        <source>Time locked: a new size or speed derives the other</source>
        <translation>時間を固定しました: 新しいサイズまたは速度からもう一方を算出します</translation>
    </message>
    <message>
        <source>Time unlocked</source>
        <translation>時間の固定を解除しました</translation>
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
        <source>Start: %1 %2</source>
        <translation>開始: %1 %2</translation>
    </message>
    <message>
        <source>End: %1 %2</source>
        <translation>終了: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Duration: %n day(s) %1</source>
        <comment>whole days, then the time of day</comment>
        <translation>
            <numerusform>期間: %n 日 %1</numerusform>
        </translation>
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
    <name>Waiting</name>
    <message>
        <source>Press Enter or move to another field to take it</source>
        <translation>Enter キーを押すか別の欄に移動すると、この値が使われます</translation>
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
    <message>
        <source>Not a date: %1 %2 %3; the last date is back</source>
        <comment>day, name of the month, year</comment>
        <translation>存在しない日付です: %3年%2%1日。前の日付に戻しました</translation>
    </message>
    <message>
        <source>No date given; the last date is back</source>
        <translation>日付がありません。前の日付に戻しました</translation>
    </message>
    <message>
        <source>Not a date: %1; the last date is back</source>
        <translation>日付ではありません: %1。前の日付に戻しました</translation>
    </message>
</context>
<context>
    <name>Limits</name>
    <message>
        <source>none, below the smallest it takes</source>
        <translation>なし (受け付ける最小値未満)</translation>
    </message>
    <message>
        <source>%1, the largest it takes</source>
        <translation>%1 (受け付ける最大値)</translation>
    </message>
    <message>
        <source>Copy as a limit for</source>
        <translation>速度制限としてコピー</translation>
    </message>
    <message>
        <source>Limit for %1: %2</source>
        <translation>%1 の制限: %2</translation>
    </message>
    <message>
        <source>Limit for %1: none, the speed is below the smallest it takes</source>
        <translation>%1 の制限: なし (速度が受け付ける最小値を下回っています)</translation>
    </message>
    <message>
        <source>Size in SI: %1</source>
        <translation>サイズ (SI 単位): %1</translation>
    </message>
    <message>
        <source>Speed moves: %1</source>
        <translation>転送量: %1</translation>
    </message>
</context>
<context>
    <name>Volume</name>
    <message>
        <source>%1 a day (%2), %3 in 30 days (%4)</source>
        <translation>1 日に %1 (%2)、30 日で %3 (%4)</translation>
    </message>
</context>
</TS>
