<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Analysis</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Numeri estratti</translation>
    </message>
    <message>
        <source>Max. Number Option</source>
        <translation>Opzioni numero massimo</translation>
    </message>
    <message>
        <source>MaxNum</source>
        <translation>Num. max</translation>
    </message>
    <message>
        <source>Min. Number Option</source>
        <translation>Opzioni numero minimo</translation>
    </message>
    <message>
        <source>MinNum</source>
        <translation>Num. min</translation>
    </message>
    <message>
        <source>Odd Count Option</source>
        <translation>Opzioni numero di dispari</translation>
    </message>
    <message>
        <source>Odd Count</source>
        <translation>N. dispari</translation>
    </message>
    <message>
        <source>Big Count Option</source>
        <translation>Opzioni numero di alti</translation>
    </message>
    <message>
        <source>Big Count</source>
        <translation>N. alti</translation>
    </message>
    <message>
        <source>Prime Count Option</source>
        <translation>Opzioni numero di primi</translation>
    </message>
    <message>
        <source>Prime Count</source>
        <translation>N. primi</translation>
    </message>
    <message>
        <source>Sum Option</source>
        <translation>Opzioni somma</translation>
    </message>
    <message>
        <source>Sum Units Option</source>
        <translation>Opzioni unità della somma</translation>
    </message>
    <message>
        <source>Sum Units</source>
        <translation>Unità somma</translation>
    </message>
    <message>
        <source>Sum of Remainder[10] Option</source>
        <translation>Opzioni somma dei resti[10]</translation>
    </message>
    <message>
        <source>Sum-R[10]</source>
        <translation>Somma-R[10]</translation>
    </message>
    <message>
        <source>Max. Span Option</source>
        <translation>Opzioni ampiezza massima</translation>
    </message>
    <message>
        <source>Max Span</source>
        <translation>Ampiezza max</translation>
    </message>
    <message>
        <source>0 Type Count Option</source>
        <translation>Opzioni numero di tipo 0</translation>
    </message>
    <message>
        <source>1 Type Count Option</source>
        <translation>Opzioni numero di tipo 1</translation>
    </message>
    <message>
        <source>2 Type Count Option</source>
        <translation>Opzioni numero di tipo 2</translation>
    </message>
    <message>
        <source>Large (SML) Count Option</source>
        <translation>Opzioni numero in fascia alta (BMA)</translation>
    </message>
    <message>
        <source>Middle (SML) Count Option</source>
        <translation>Opzioni numero in fascia media (BMA)</translation>
    </message>
    <message>
        <source>Small (SML) Count Option</source>
        <translation>Opzioni numero in fascia bassa (BMA)</translation>
    </message>
    <message>
        <source>Sum of Remainder[3] Option</source>
        <translation>Opzioni somma dei resti[3]</translation>
    </message>
    <message>
        <source>Sum-R[3]</source>
        <translation>Somma-R[3]</translation>
    </message>
    <message>
        <source>Sum of Remainder[4] Option</source>
        <translation>Opzioni somma dei resti[4]</translation>
    </message>
    <message>
        <source>Sum-R[4]</source>
        <translation>Somma-R[4]</translation>
    </message>
    <message>
        <source>Sum of Remainder[5] Option</source>
        <translation>Opzioni somma dei resti[5]</translation>
    </message>
    <message>
        <source>Sum-R[5]</source>
        <translation>Somma-R[5]</translation>
    </message>
    <message>
        <source>Sum of Remainder[6] Option</source>
        <translation>Opzioni somma dei resti[6]</translation>
    </message>
    <message>
        <source>Average Option</source>
        <translation>Opzioni media</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>AC Value Option</source>
        <translation>Opzioni valore AC</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>Serial Number Count Option</source>
        <translation>Opzioni numero di consecutivi</translation>
    </message>
    <message>
        <source>Serial Num</source>
        <translation>Consecutivi</translation>
    </message>
    <message>
        <source>Serial Number Group Count Option</source>
        <translation>Opzioni gruppi di consecutivi</translation>
    </message>
    <message>
        <source>Same Units Number Count Option</source>
        <translation>Opzioni numeri di stessa cadenza</translation>
    </message>
    <message>
        <source>Same Units</source>
        <translation>Stessa cadenza</translation>
    </message>
    <message>
        <source>Same Units Number Group Count Option</source>
        <translation>Opzioni gruppi di stessa cadenza</translation>
    </message>
    <message>
        <source>Max. Adjacent Span Option</source>
        <translation>Opzioni distanza massima</translation>
    </message>
    <message>
        <source>Min. Adjacent Span Option</source>
        <translation>Opzioni distanza minima</translation>
    </message>
    <message>
        <source>Adjacent Span Count Option</source>
        <translation>Opzioni numero di distanze</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>012 Type</source>
        <translation>Tipo 012</translation>
    </message>
    <message>
        <source>S/M/L</source>
        <translation>B/M/A</translation>
    </message>
    <message>
        <source>Over %1 draw the counts are less even than chance usually makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>Su %1 estrazione i conteggi sono meno uniformi di quanto il caso li renda di solito: chi quadrato %2 con %3 gradi di libertà, %4.</translation>
    </message>
    <message>
        <source>Over %1 draws the counts are less even than chance usually makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>Su %1 estrazioni i conteggi sono meno uniformi di quanto il caso li renda di solito: chi quadrato %2 con %3 gradi di libertà, %4.</translation>
    </message>
    <message>
        <source>Over %1 draw the counts are as even as chance makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>Su %1 estrazione i conteggi sono uniformi quanto li rende il caso: chi quadrato %2 con %3 gradi di libertà, %4.</translation>
    </message>
    <message>
        <source>Over %1 draws the counts are as even as chance makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>Su %1 estrazioni i conteggi sono uniformi quanto li rende il caso: chi quadrato %2 con %3 gradi di libertà, %4.</translation>
    </message>
    <message>
        <source>None of the %1 numbers has an adjusted p below %2.</source>
        <translation>Nessuno dei %1 numeri ha un p corretto inferiore a %2.</translation>
    </message>
    <message>
        <source>%1 of the %2 numbers has an adjusted p below %3.</source>
        <translation>%1 dei %2 numeri ha un p corretto inferiore a %3.</translation>
    </message>
    <message>
        <source>%1 of the %2 numbers have an adjusted p below %3.</source>
        <translation>%1 dei %2 numeri hanno un p corretto inferiore a %3.</translation>
    </message>
    <message>
        <source> Sum </source>
        <translation> Somma </translation>
    </message>
    <message>
        <source> O/E </source>
        <translation> D/P </translation>
    </message>
    <message>
        <source> B/S </source>
        <translation> A/B </translation>
    </message>
    <message>
        <source>Prime</source>
        <translation>Primi</translation>
    </message>
    <message>
        <source>Min Num</source>
        <translation>Num min</translation>
    </message>
    <message>
        <source>Max Num</source>
        <translation>Num max</translation>
    </message>
    <message>
        <source> AC </source>
        <translation> AC </translation>
    </message>
    <message>
        <source> Serial Num </source>
        <translation> Consecutivi </translation>
    </message>
    <message>
        <source> Same Units </source>
        <translation> Stessa cadenza </translation>
    </message>
    <message>
        <source>Sum O/E</source>
        <translation>Somma D/P</translation>
    </message>
    <message>
        <source>Sum 012</source>
        <translation>Somma 012</translation>
    </message>
    <message>
        <source>Avr O/E</source>
        <translation>Media D/P</translation>
    </message>
    <message>
        <source>Avr 012</source>
        <translation>Media 012</translation>
    </message>
    <message>
        <source>     Odd      </source>
        <translation>     Dispari      </translation>
    </message>
    <message>
        <source>     Even     </source>
        <translation>     Pari     </translation>
    </message>
    <message>
        <source>Sum of Odd</source>
        <translation>Somma dispari</translation>
    </message>
    <message>
        <source>Sum of Even</source>
        <translation>Somma pari</translation>
    </message>
    <message>
        <source>     Big      </source>
        <translation>     Alti      </translation>
    </message>
    <message>
        <source>    Small     </source>
        <translation>    Bassi     </translation>
    </message>
    <message>
        <source>Sum of B</source>
        <translation>Somma A</translation>
    </message>
    <message>
        <source>Sum of S</source>
        <translation>Somma B</translation>
    </message>
    <message>
        <source>    0 Type   </source>
        <translation>    Tipo 0   </translation>
    </message>
    <message>
        <source>    1 Type   </source>
        <translation>    Tipo 1   </translation>
    </message>
    <message>
        <source>    2 Type   </source>
        <translation>    Tipo 2   </translation>
    </message>
    <message>
        <source>Sum of 0T</source>
        <translation>Somma T0</translation>
    </message>
    <message>
        <source>Sum of 1T</source>
        <translation>Somma T1</translation>
    </message>
    <message>
        <source>Sum of 2T</source>
        <translation>Somma T2</translation>
    </message>
    <message>
        <source>    Large    </source>
        <translation>    Alta    </translation>
    </message>
    <message>
        <source>    Middle   </source>
        <translation>    Media   </translation>
    </message>
    <message>
        <source>    Small    </source>
        <translation>    Bassa    </translation>
    </message>
    <message>
        <source>L/M/S</source>
        <translation>A/M/B</translation>
    </message>
    <message>
        <source>Sum of L</source>
        <translation>Somma A</translation>
    </message>
    <message>
        <source>Sum of M</source>
        <translation>Somma M</translation>
    </message>
    <message>
        <source> Adjacent Span </source>
        <translation> Distanze </translation>
    </message>
    <message>
        <source>Max. Adjacent Span</source>
        <translation>Distanza max.</translation>
    </message>
    <message>
        <source>Min. Adjacent Span</source>
        <translation>Distanza min.</translation>
    </message>
    <message>
        <source>Max. Span</source>
        <translation>Ampiezza max.</translation>
    </message>
    <message>
        <source>Adjacent Span Count</source>
        <translation>N. distanze</translation>
    </message>
    <message>
        <source>Sum of R[3]</source>
        <translation>Somma R[3]</translation>
    </message>
    <message>
        <source>Sum of R[4]</source>
        <translation>Somma R[4]</translation>
    </message>
    <message>
        <source>Sum of R[5]</source>
        <translation>Somma R[5]</translation>
    </message>
    <message>
        <source>Sum of R[6]</source>
        <translation>Somma R[6]</translation>
    </message>
    <message>
        <source>Sum of R[10]</source>
        <translation>Somma R[10]</translation>
    </message>
    <message>
        <source>  Same Units  </source>
        <translation>  Stessa cadenza  </translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Group Count</source>
        <translation>N. gruppi</translation>
    </message>
    <message>
        <source>  Serial Num  </source>
        <translation>  Consecutivi  </translation>
    </message>
    <message>
        <source>Bouns</source>
        <translation>Jolly</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Jolly</translation>
    </message>
    <message>
        <source>2nd Drum</source>
        <translation>2ª urna</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Perc.</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilità</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>AverageMiss</source>
        <translation>Rit. medio</translation>
    </message>
    <message>
        <source>MaxMiss</source>
        <translation>Rit. max</translation>
    </message>
    <message>
        <source>LastMiss</source>
        <translation>Rit. prec.</translation>
    </message>
    <message>
        <source>NowMiss</source>
        <translation>Rit. att.</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Adjusted p</source>
        <translation>p corretto</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Ambo</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attese</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Terno</translation>
    </message>
    <message>
        <source>%1 - Numbers Statistic Graph (%2~%3)</source>
        <translation>%1 - Grafico statistico dei numeri (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Odd Count Statistic Graph (%2~%3)</source>
        <translation>%1 - Grafico statistico dei dispari (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Big Count Statistic Graph (%2~%3)</source>
        <translation>%1 - Grafico statistico degli alti (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Prime Count Statistic Graph (%2~%3)</source>
        <translation>%1 - Grafico statistico dei primi (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - 012 Type Statistic Graph (%2~%3)</source>
        <translation>%1 - Grafico statistico del tipo 012 (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Small/Middle/Large Statistic Graph (%2~%3)</source>
        <translation>%1 - Grafico statistico delle fasce bassa/media/alta (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Max Span Statistic Graph (%2~%3)</source>
        <translation>%1 - Grafico statistico dell&apos;ampiezza max (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - AC Value Statistic Graph (%2~%3)</source>
        <translation>%1 - Grafico statistico del valore AC (%2~%3)</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Reali</translation>
    </message>
    <message>
        <source>Real Count</source>
        <translation>Uscite reali</translation>
    </message>
    <message>
        <source>Expected Count</source>
        <translation>Uscite attese</translation>
    </message>
    <message>
        <source>%1/Page</source>
        <translation>%1/pagina</translation>
    </message>
    <message>
        <source>Min. Number</source>
        <translation>Numero min.</translation>
    </message>
    <message>
        <source>2nd Min. Number</source>
        <translation>2° numero min.</translation>
    </message>
    <message>
        <source>Middle Number</source>
        <translation>Numero centrale</translation>
    </message>
    <message>
        <source>2nd Max. Number</source>
        <translation>2° numero max.</translation>
    </message>
    <message>
        <source>Max. Number</source>
        <translation>Numero max.</translation>
    </message>
    <message>
        <source>3rd Min. Number</source>
        <translation>3° numero min.</translation>
    </message>
    <message>
        <source>3rd Max. Number</source>
        <translation>3° numero max.</translation>
    </message>
    <message>
        <source>0 Type Count</source>
        <translation>N. tipo 0</translation>
    </message>
    <message>
        <source>1 Type Count</source>
        <translation>N. tipo 1</translation>
    </message>
    <message>
        <source>2 Type Count</source>
        <translation>N. tipo 2</translation>
    </message>
    <message>
        <source>Large Count</source>
        <translation>N. fascia alta</translation>
    </message>
    <message>
        <source>Middle Count</source>
        <translation>N. fascia media</translation>
    </message>
    <message>
        <source>Small Count</source>
        <translation>N. fascia bassa</translation>
    </message>
    <message>
        <source>%1 - Numbers Trendline</source>
        <translation>%1 - Andamento dei numeri</translation>
    </message>
    <message>
        <source>%1 - Sum Trendline</source>
        <translation>%1 - Andamento della somma</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>%1 - Average Trendline</source>
        <translation>%1 - Andamento della media</translation>
    </message>
    <message>
        <source>%1 - Max. Span Trendline</source>
        <translation>%1 - Andamento dell&apos;ampiezza max.</translation>
    </message>
    <message>
        <source>%1 - Serial Number Trendline</source>
        <translation>%1 - Andamento dei consecutivi</translation>
    </message>
    <message>
        <source>Pink: Serial Num Count</source>
        <translation>Rosa: n. consecutivi</translation>
    </message>
    <message>
        <source>Green: Serial Num Group</source>
        <translation>Verde: gruppi di consecutivi</translation>
    </message>
    <message>
        <source>Serial Num Count</source>
        <translation>N. consecutivi</translation>
    </message>
    <message>
        <source>Serial Num Group</source>
        <translation>Gruppi consecutivi</translation>
    </message>
    <message>
        <source>%1 - Same Units Number Trendlines</source>
        <translation>%1 - Andamenti della stessa cadenza</translation>
    </message>
    <message>
        <source>Purple: Same Units Count</source>
        <translation>Viola: n. stessa cadenza</translation>
    </message>
    <message>
        <source>Orange: Same Units Group</source>
        <translation>Arancio: gruppi stessa cadenza</translation>
    </message>
    <message>
        <source>Same Units Count</source>
        <translation>N. stessa cadenza</translation>
    </message>
    <message>
        <source>Same Units Group</source>
        <translation>Gruppi stessa cadenza</translation>
    </message>
    <message>
        <source>%1 - Sum Units Trendline</source>
        <translation>%1 - Andamento dell&apos;unità della somma</translation>
    </message>
    <message>
        <source>%1 - AC Value Trendline</source>
        <translation>%1 - Andamento del valore AC</translation>
    </message>
    <message>
        <source>AC Value</source>
        <translation>Valore AC</translation>
    </message>
    <message>
        <source>%1 - Odd Count Trendline</source>
        <translation>%1 - Andamento dei dispari</translation>
    </message>
    <message>
        <source>%1 - Big Count Trendline</source>
        <translation>%1 - Andamento degli alti</translation>
    </message>
    <message>
        <source>%1 - Prime Count Trendline</source>
        <translation>%1 - Andamento dei primi</translation>
    </message>
    <message>
        <source>%1 - 012 Type Count Trendline</source>
        <translation>%1 - Andamento del tipo 012</translation>
    </message>
    <message>
        <source>Red: 0 Type Count</source>
        <translation>Rosso: n. tipo 0</translation>
    </message>
    <message>
        <source>Blue: 1 Type Count</source>
        <translation>Blu: n. tipo 1</translation>
    </message>
    <message>
        <source>Green: 2 Type Count</source>
        <translation>Verde: n. tipo 2</translation>
    </message>
    <message>
        <source>%1 - Small/Middle/Large Count Trendline</source>
        <translation>%1 - Andamento delle fasce bassa/media/alta</translation>
    </message>
    <message>
        <source>Red: Large Count</source>
        <translation>Rosso: n. fascia alta</translation>
    </message>
    <message>
        <source>Blue: Middle Count</source>
        <translation>Blu: n. fascia media</translation>
    </message>
    <message>
        <source>Green: Small Count</source>
        <translation>Verde: n. fascia bassa</translation>
    </message>
    <message>
        <source>%1 - Adjacent Span Count Trendline</source>
        <translation>%1 - Andamento del numero di distanze</translation>
    </message>
    <message>
        <source>%1 - Max. Adjacent Span Trendline</source>
        <translation>%1 - Andamento della distanza max.</translation>
    </message>
    <message>
        <source>%1 - Min. Adjacent Span Trendline</source>
        <translation>%1 - Andamento della distanza min.</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[3] Trendline</source>
        <translation>%1 - Andamento della somma dei resti[3]</translation>
    </message>
    <message>
        <source>Sum of Remainder[3]</source>
        <translation>Somma dei resti[3]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[4] Trendline</source>
        <translation>%1 - Andamento della somma dei resti[4]</translation>
    </message>
    <message>
        <source>Sum of Remainder[4]</source>
        <translation>Somma dei resti[4]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[5] Trendline</source>
        <translation>%1 - Andamento della somma dei resti[5]</translation>
    </message>
    <message>
        <source>Sum of Remainder[5]</source>
        <translation>Somma dei resti[5]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[6] Trendline</source>
        <translation>%1 - Andamento della somma dei resti[6]</translation>
    </message>
    <message>
        <source>Sum of Remainder[6]</source>
        <translation>Somma dei resti[6]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[10] Trendline</source>
        <translation>%1 - Andamento della somma dei resti[10]</translation>
    </message>
    <message>
        <source>Sum of Remainder[10]</source>
        <translation>Somma dei resti[10]</translation>
    </message>
    <message>
        <source>Sum of Numbers</source>
        <translation>Somma dei numeri</translation>
    </message>
    <message>
        <source>Same Units Num</source>
        <translation>Stessa cadenza</translation>
    </message>
    <message>
        <source>Small/Middle/Large</source>
        <translation>Fasce B/M/A</translation>
    </message>
    <message>
        <source>Max. Adjacent  Span</source>
        <translation>Distanza max.</translation>
    </message>
    <message>
        <source>Base Analysis</source>
        <translation>Analisi di base</translation>
    </message>
    <message>
        <source>Big/Small</source>
        <translation>Alti/Bassi</translation>
    </message>
    <message>
        <source>Odd/Even</source>
        <translation>Dispari/Pari</translation>
    </message>
    <message>
        <source>Adjacent Span</source>
        <translation>Distanze</translation>
    </message>
    <message>
        <source>Sum of Remainder[N]</source>
        <translation>Somma dei resti[N]</translation>
    </message>
    <message>
        <source>Num Units</source>
        <translation>Unità numeri</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Ambi</translation>
    </message>
    <message>
        <source>Triples</source>
        <translation>Terni</translation>
    </message>
    <message>
        <source>Companions</source>
        <translation>Compagni</translation>
    </message>
    <message>
        <source>Second Drum</source>
        <translation>Seconda urna</translation>
    </message>
    <message>
        <source>Second Drum Pairs</source>
        <translation>Ambi 2ª urna</translation>
    </message>
    <message>
        <source>Tier</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Ways</source>
        <translation>Casi</translation>
    </message>
    <message>
        <source>1 in</source>
        <translation>1 su</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Premio</translation>
    </message>
    <message>
        <source>Expected value</source>
        <translation>Valore atteso</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Schedine</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vinto</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Estraz.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Presenti</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Balance after each draw</source>
        <translation>Saldo dopo ogni estrazione</translation>
    </message>
    <message>
        <source>Filter Option</source>
        <translation>Opzione del filtro</translation>
    </message>
    <message>
        <source>Draws Removed</source>
        <translation>Estrazioni eliminate</translation>
    </message>
    <message>
        <source>Combinations Removed</source>
        <translation>Combinazioni eliminate</translation>
    </message>
</context>
<context>
    <name>Backtest</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>All options: kept</source>
        <translation>Tutte le opzioni: tenute</translation>
    </message>
    <message>
        <source>Kept draws / chance</source>
        <translation>Estrazioni tenute / caso</translation>
    </message>
</context>
<context>
    <name>BundledHelp</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
</context>
<context>
    <name>CatalogueEntry</name>
    <message>
        <source>The short name %1 is not 1 to %2 letters, digits and underscores starting with a letter.</source>
        <translation>La sigla %1 non è formata da 1 a %2 lettere, cifre e trattini bassi, a cominciare da una lettera.</translation>
    </message>
    <message>
        <source>The short name %1 starts as the names of the program&apos;s own tables do (kw_, sqlite_).</source>
        <translation>La sigla %1 inizia come i nomi delle tabelle del programma stesso (kw_, sqlite_).</translation>
    </message>
    <message>
        <source>The short name %1 is taken: %2 has it.</source>
        <translation>La sigla %1 è già in uso: è quella di %2.</translation>
    </message>
    <message>
        <source>The game has no name.</source>
        <translation>Il gioco non ha un nome.</translation>
    </message>
    <message>
        <source>The name %1 is taken: %2 has it.</source>
        <translation>Il nome %1 è già in uso: è quello di %2.</translation>
    </message>
    <message>
        <source>No game can have this shape: %1.</source>
        <translation>Nessun gioco può avere questa struttura: %1.</translation>
    </message>
</context>
<context>
    <name>CountWord</name>
    <message>
        <source>no</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>due</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sette</translation>
    </message>
</context>
<context>
    <name>DrawCheck</name>
    <message>
        <source>%1: %2 stored draws are damaged and left out: %3; and %4 more</source>
        <translation>%1: %2 estrazioni registrate sono danneggiate e vengono escluse: %3; e altre %4</translation>
    </message>
    <message>
        <source>%1: %2 stored draw is damaged and left out: %3</source>
        <translation>%1: %2 estrazione registrata è danneggiata e viene esclusa: %3</translation>
    </message>
    <message>
        <source>%1: %2 stored draws are damaged and left out: %3</source>
        <translation>%1: %2 estrazioni registrate sono danneggiate e vengono escluse: %3</translation>
    </message>
</context>
<context>
    <name>DrawGap</name>
    <message>
        <source>No draws between %1 and %2: about %3 is missing. Import a file that holds them to fill the gap.</source>
        <translation>Nessuna estrazione tra %1 e %2: ne manca circa %3. Per colmare il vuoto, importare un file che le contenga.</translation>
    </message>
    <message>
        <source>No draws between %1 and %2: about %3 are missing. Import a file that holds them to fill the gap.</source>
        <translation>Nessuna estrazione tra %1 e %2: ne mancano circa %3. Per colmare il vuoto, importare un file che le contenga.</translation>
    </message>
</context>
<context>
    <name>DrawImport</name>
    <message>
        <source>1 draw</source>
        <translation>1 estrazione</translation>
    </message>
    <message>
        <source>%L1 draws</source>
        <translation>%L1 estrazioni</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Impossibile leggere il file %1: %2</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported.</source>
        <translation>%1: %2; non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Imported %1 into %2; skipped %3 already stored.</source>
        <translation>Importazione in %2: %1 in più; già registrate e quindi saltate: %3.</translation>
    </message>
    <message>
        <source>Imported %1 into %2.</source>
        <translation>Importazione in %2: %1 in più.</translation>
    </message>
    <message>
        <source>Import Draws</source>
        <translation>Importa estrazioni</translation>
    </message>
    <message>
        <source>Draw files (*.csv);;All files (*)</source>
        <translation>File di estrazioni (*.csv);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>ExternalOpener</name>
    <message>
        <source>No program on this computer opens %1. Open it in a web browser or mail program by hand.</source>
        <translation>Nessun programma di questo computer apre %1. Aprirlo a mano in un browser o in un programma di posta.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>A file already exists there. 
Do you really want to replace it?  </source>
        <translation>Esiste già un file con questo nome. 
Sostituirlo davvero?  </translation>
    </message>
</context>
<context>
    <name>FilterRows</name>
    <message>
        <source>Odd Count</source>
        <translation>N. dispari</translation>
    </message>
    <message>
        <source>Odd Count Option</source>
        <translation>Opzioni numero di dispari</translation>
    </message>
    <message>
        <source>How many of the six numbers are odd (0 to 6).</source>
        <translation>Quanti dei sei numeri sono dispari (da 0 a 6).</translation>
    </message>
    <message>
        <source>Big Count</source>
        <translation>N. alti</translation>
    </message>
    <message>
        <source>Big Count Option</source>
        <translation>Opzioni numero di alti</translation>
    </message>
    <message>
        <source>How many of the six numbers are big: in the upper half of the game&apos;s numbers (25 to 49 in a game of 49).</source>
        <translation>Quanti dei sei numeri sono alti: nella metà superiore dei numeri del gioco (da 25 a 49 in un gioco di 49).</translation>
    </message>
    <message>
        <source>Prime Count</source>
        <translation>N. primi</translation>
    </message>
    <message>
        <source>Prime Count Option</source>
        <translation>Opzioni numero di primi</translation>
    </message>
    <message>
        <source>How many of the six numbers are primes, 1 counted as one (1, 2, 3, 5, 7, 11, 13 ...).</source>
        <translation>Quanti dei sei numeri sono primi, contando anche 1 come primo (1, 2, 3, 5, 7, 11, 13 ...).</translation>
    </message>
    <message>
        <source>Max. Number</source>
        <translation>Numero max.</translation>
    </message>
    <message>
        <source>Max. Number Option</source>
        <translation>Opzioni numero massimo</translation>
    </message>
    <message>
        <source>The largest of the six numbers.</source>
        <translation>Il più grande dei sei numeri.</translation>
    </message>
    <message>
        <source>Min. Number</source>
        <translation>Numero min.</translation>
    </message>
    <message>
        <source>Min. Number Option</source>
        <translation>Opzioni numero minimo</translation>
    </message>
    <message>
        <source>The smallest of the six numbers.</source>
        <translation>Il più piccolo dei sei numeri.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Sum Option</source>
        <translation>Opzioni somma</translation>
    </message>
    <message>
        <source>The sum of the six numbers: 120-180 keeps the sums from 120 to 180.</source>
        <translation>La somma dei sei numeri: 120-180 tiene le somme da 120 a 180.</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Average Option</source>
        <translation>Opzioni media</translation>
    </message>
    <message>
        <source>The average of the six numbers, rounded to a whole number.</source>
        <translation>La media dei sei numeri, arrotondata all&apos;intero.</translation>
    </message>
    <message>
        <source>Max. Span</source>
        <translation>Ampiezza max.</translation>
    </message>
    <message>
        <source>Max. Span Option</source>
        <translation>Opzioni ampiezza massima</translation>
    </message>
    <message>
        <source>The largest of the six numbers less the smallest.</source>
        <translation>Il più grande dei sei numeri meno il più piccolo.</translation>
    </message>
    <message>
        <source>Serial Num Count</source>
        <translation>N. consecutivi</translation>
    </message>
    <message>
        <source>Serial Number Count Option</source>
        <translation>Opzioni numero di consecutivi</translation>
    </message>
    <message>
        <source>How many of the six numbers have a neighbour one apart among them: 5 6 7 and 20 21 give 5.</source>
        <translation>Quanti dei sei numeri hanno tra gli altri un vicino consecutivo: 5 6 7 e 20 21 danno 5.</translation>
    </message>
    <message>
        <source>Same Units Count</source>
        <translation>N. stessa cadenza</translation>
    </message>
    <message>
        <source>Same Units Count Option</source>
        <translation>Opzioni numero di stessa cadenza</translation>
    </message>
    <message>
        <source>How many of the six numbers share their last digit with another of them: 3 13 23 give 3.</source>
        <translation>Quanti dei sei numeri hanno la stessa cifra finale di un altro di essi: 3 13 23 danno 3.</translation>
    </message>
    <message>
        <source>Serial Num Group</source>
        <translation>Gruppi consecutivi</translation>
    </message>
    <message>
        <source>Serial Number Group Count Option</source>
        <translation>Opzioni gruppi di consecutivi</translation>
    </message>
    <message>
        <source>How many runs of consecutive numbers the six hold: 5 6 7 and 20 21 are 2 runs.</source>
        <translation>Quante serie di numeri consecutivi contengono i sei: 5 6 7 e 20 21 sono 2 serie.</translation>
    </message>
    <message>
        <source>Same Units Group</source>
        <translation>Gruppi st. cadenza</translation>
    </message>
    <message>
        <source>Same Units Group Count Option</source>
        <translation>Opzioni gruppi di stessa cadenza</translation>
    </message>
    <message>
        <source>How many last digits are shared by two or more of the six numbers: 3 13 and 7 27 give 2.</source>
        <translation>Quante cifre finali sono comuni a due o più dei sei numeri: 3 13 e 7 27 danno 2.</translation>
    </message>
    <message>
        <source>AC Value</source>
        <translation>Valore AC</translation>
    </message>
    <message>
        <source>AC Value Option</source>
        <translation>Opzioni valore AC</translation>
    </message>
    <message>
        <source>Arithmetic complexity: how many different differences the 15 pairs of the six numbers have, less 5 (0 to 10).</source>
        <translation>Complessità aritmetica: quante differenze diverse hanno le 15 coppie dei sei numeri, meno 5 (da 0 a 10).</translation>
    </message>
    <message>
        <source>Max. Adjacent Span</source>
        <translation>Distanza max.</translation>
    </message>
    <message>
        <source>Max. Adjacent Span Option</source>
        <translation>Opzioni distanza massima</translation>
    </message>
    <message>
        <source>The largest gap between two numbers next to each other, the six in ascending order.</source>
        <translation>La distanza più grande tra due numeri vicini, con i sei in ordine crescente.</translation>
    </message>
    <message>
        <source>Min. Adjacent Span</source>
        <translation>Distanza min.</translation>
    </message>
    <message>
        <source>Min. Adjacent Span Option</source>
        <translation>Opzioni distanza minima</translation>
    </message>
    <message>
        <source>The smallest gap between two numbers next to each other, the six in ascending order.</source>
        <translation>La distanza più piccola tra due numeri vicini, con i sei in ordine crescente.</translation>
    </message>
    <message>
        <source>Adjacent Span Count</source>
        <translation>N. distanze</translation>
    </message>
    <message>
        <source>Adjacent Span Count Option</source>
        <translation>Opzioni numero di distanze</translation>
    </message>
    <message>
        <source>How many different gaps the five pairs of numbers next to each other have (1 to 5).</source>
        <translation>Quante distanze diverse hanno le cinque coppie di numeri vicini (da 1 a 5).</translation>
    </message>
    <message>
        <source>0/012 Count</source>
        <translation>N. 0/012</translation>
    </message>
    <message>
        <source>0 Type Count Option</source>
        <translation>Opzioni numero di tipo 0</translation>
    </message>
    <message>
        <source>How many of the six numbers leave 0 when divided by 3: 3, 6, 9 ...</source>
        <translation>Quanti dei sei numeri danno resto 0 nella divisione per 3: 3, 6, 9 ...</translation>
    </message>
    <message>
        <source>1/012 Count</source>
        <translation>N. 1/012</translation>
    </message>
    <message>
        <source>1 Type Count Option</source>
        <translation>Opzioni numero di tipo 1</translation>
    </message>
    <message>
        <source>How many of the six numbers leave 1 when divided by 3: 1, 4, 7 ...</source>
        <translation>Quanti dei sei numeri danno resto 1 nella divisione per 3: 1, 4, 7 ...</translation>
    </message>
    <message>
        <source>2/012 Count</source>
        <translation>N. 2/012</translation>
    </message>
    <message>
        <source>2 Type Count Option</source>
        <translation>Opzioni numero di tipo 2</translation>
    </message>
    <message>
        <source>How many of the six numbers leave 2 when divided by 3: 2, 5, 8 ...</source>
        <translation>Quanti dei sei numeri danno resto 2 nella divisione per 3: 2, 5, 8 ...</translation>
    </message>
    <message>
        <source>Sum of R[3]</source>
        <translation>Somma R[3]</translation>
    </message>
    <message>
        <source>Sum of Remainder[3] Option</source>
        <translation>Opzioni somma dei resti[3]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 3.</source>
        <translation>La somma dei resti dei sei numeri nella divisione per 3.</translation>
    </message>
    <message>
        <source>Sum of R[4]</source>
        <translation>Somma R[4]</translation>
    </message>
    <message>
        <source>Sum of Remainder[4] Option</source>
        <translation>Opzioni somma dei resti[4]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 4.</source>
        <translation>La somma dei resti dei sei numeri nella divisione per 4.</translation>
    </message>
    <message>
        <source>Sum of R[5]</source>
        <translation>Somma R[5]</translation>
    </message>
    <message>
        <source>Sum of Remainder[5] Option</source>
        <translation>Opzioni somma dei resti[5]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 5.</source>
        <translation>La somma dei resti dei sei numeri nella divisione per 5.</translation>
    </message>
    <message>
        <source>Sum of R[6]</source>
        <translation>Somma R[6]</translation>
    </message>
    <message>
        <source>Sum of Remainder[6] Option</source>
        <translation>Opzioni somma dei resti[6]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 6.</source>
        <translation>La somma dei resti dei sei numeri nella divisione per 6.</translation>
    </message>
    <message>
        <source>Sum of R[10]</source>
        <translation>Somma R[10]</translation>
    </message>
    <message>
        <source>Sum of Remainder[10] Option</source>
        <translation>Opzioni somma dei resti[10]</translation>
    </message>
    <message>
        <source>The sum of the last digits of the six numbers.</source>
        <translation>La somma delle cifre finali dei sei numeri.</translation>
    </message>
    <message>
        <source>L/SML Count</source>
        <translation>N. A/BMA</translation>
    </message>
    <message>
        <source>Large (SML) Count Option</source>
        <translation>Opzioni numero in fascia alta (BMA)</translation>
    </message>
    <message>
        <source>How many of the six numbers are large: in the top third of the game&apos;s numbers (34 to 49 in a game of 49).</source>
        <translation>Quanti dei sei numeri sono nella fascia alta: il terzo superiore dei numeri del gioco (da 34 a 49 in un gioco di 49).</translation>
    </message>
    <message>
        <source>M/SML Count</source>
        <translation>N. M/BMA</translation>
    </message>
    <message>
        <source>Middle (SML) Count Option</source>
        <translation>Opzioni numero in fascia media (BMA)</translation>
    </message>
    <message>
        <source>How many of the six numbers are middle: in the middle third of the game&apos;s numbers (17 to 33 in a game of 49).</source>
        <translation>Quanti dei sei numeri sono nella fascia media: il terzo centrale dei numeri del gioco (da 17 a 33 in un gioco di 49).</translation>
    </message>
    <message>
        <source>S/SML Count</source>
        <translation>N. B/BMA</translation>
    </message>
    <message>
        <source>Small (SML) Count Option</source>
        <translation>Opzioni numero in fascia bassa (BMA)</translation>
    </message>
    <message>
        <source>How many of the six numbers are small: in the bottom third of the game&apos;s numbers (1 to 16 in a game of 49).</source>
        <translation>Quanti dei sei numeri sono nella fascia bassa: il terzo inferiore dei numeri del gioco (da 1 a 16 in un gioco di 49).</translation>
    </message>
    <message>
        <source>Sum Units</source>
        <translation>Unità somma</translation>
    </message>
    <message>
        <source>Sum Units Option</source>
        <translation>Opzioni unità della somma</translation>
    </message>
    <message>
        <source>The last digit of the sum of the six numbers.</source>
        <translation>La cifra finale della somma dei sei numeri.</translation>
    </message>
    <message>
        <source>Adv Numbers</source>
        <translation>Numeri avanzati</translation>
    </message>
    <message>
        <source>Advanced Numbers Option</source>
        <translation>Opzioni numeri avanzati</translation>
    </message>
    <message>
        <source>Groups of numbers you choose, each with how many of them a combination must hold: 03,11,25|2-3 asks for two or three of 3, 11 and 25.</source>
        <translation>Gruppi di numeri scelti, ciascuno con quanti di essi una combinazione deve contenere: 03,11,25|2-3 chiede due o tre tra 3, 11 e 25.</translation>
    </message>
    <message>
        <source>Delete Past Num(=6)</source>
        <translation>Elimina estratti(=6)</translation>
    </message>
    <message>
        <source>Removes the combinations that are one of the latest draws (as many as Latest says).</source>
        <translation>Elimina le combinazioni uguali a una delle ultime estrazioni (tante quante indica Ultime).</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=5)</source>
        <translation>Elimina estratti(&gt;=5)</translation>
    </message>
    <message>
        <source>Removes the combinations that share 5 or more numbers with one of the latest draws.</source>
        <translation>Elimina le combinazioni che hanno 5 o più numeri in comune con una delle ultime estrazioni.</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=4)</source>
        <translation>Elimina estratti(&gt;=4)</translation>
    </message>
    <message>
        <source>Removes the combinations that share 4 or more numbers with one of the latest draws.</source>
        <translation>Elimina le combinazioni che hanno 4 o più numeri in comune con una delle ultime estrazioni.</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=3)</source>
        <translation>Elimina estratti(&gt;=3)</translation>
    </message>
    <message>
        <source>Removes the combinations that share 3 or more numbers with one of the latest draws.</source>
        <translation>Elimina le combinazioni che hanno 3 o più numeri in comune con una delle ultime estrazioni.</translation>
    </message>
    <message>
        <source>Number Units</source>
        <translation>Unità numeri</translation>
    </message>
    <message>
        <source>Number Units Option</source>
        <translation>Opzioni unità numeri</translation>
    </message>
    <message>
        <source>Last digits: for a set of digits, how many different ones of them the last digits of the six numbers may show. 1,3,5|0 keeps the combinations without a number ending in 1, 3 or 5.</source>
        <translation>Cifre finali: per un insieme di cifre, quante di esse, diverse, possono comparire come cifre finali dei sei numeri. 1,3,5|0 tiene le combinazioni senza numeri che finiscono per 1, 3 o 5.</translation>
    </message>
    <message>
        <source>Second Drum</source>
        <translation>Seconda urna</translation>
    </message>
    <message>
        <source>Second Drum Option</source>
        <translation>Opzioni seconda urna</translation>
    </message>
    <message>
        <source>The second drum&apos;s numbers a ticket may hold: a ticket stays when all its numbers of the second drum are in the list.</source>
        <translation>I numeri della seconda urna che una schedina può contenere: una schedina resta quando tutti i suoi numeri della seconda urna sono nell&apos;elenco.</translation>
    </message>
    <message>
        <source>Delete Past Num(=%1)</source>
        <translation>Elimina estratti(=%1)</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=%1)</source>
        <translation>Elimina estratti(&gt;=%1)</translation>
    </message>
    <message>
        <source>Removes the combinations that share %1 or more numbers with one of the latest draws.</source>
        <translation>Elimina le combinazioni che hanno %1 o più numeri in comune con una delle ultime estrazioni.</translation>
    </message>
</context>
<context>
    <name>Filtration</name>
    <message>
        <source>The result is empty: make combinations with Select &gt;&gt; first.</source>
        <translation>Il risultato è vuoto: prima creare delle combinazioni con Seleziona &gt;&gt;.</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the first step. Please select numbers before you filter. </source>
        <translation>Il primo passo non è concluso. Selezionare i numeri prima di filtrare. </translation>
    </message>
</context>
<context>
    <name>GameHistories</name>
    <message>
        <source>No draws yet: import or update</source>
        <translation>Ancora nessuna estrazione: importare o aggiornare</translation>
    </message>
</context>
<context>
    <name>InstanceLock</name>
    <message>
        <source>Kestrelwing is already open on this folder (process %1):
%2

Use that window, or close it before you start the program on this folder again.</source>
        <translation>Kestrelwing è già aperto su questa cartella (processo %1):
%2

Usare quella finestra, oppure chiuderla prima di avviare di nuovo il programma su questa cartella.</translation>
    </message>
    <message>
        <source>Kestrelwing is already open on this folder:
%1

Use that window, or close it before you start the program on this folder again.</source>
        <translation>Kestrelwing è già aperto su questa cartella:
%1

Usare quella finestra, oppure chiuderla prima di avviare di nuovo il programma su questa cartella.</translation>
    </message>
</context>
<context>
    <name>LotterySet</name>
    <message>
        <source>No game is loaded.</source>
        <translation>Nessun gioco caricato.</translation>
    </message>
    <message>
        <source>The game %1 is no longer in the game catalogue of %2.</source>
        <translation>Il gioco %1 non è più nel catalogo dei giochi di %2.</translation>
    </message>
    <message>
        <source>%1 has draws, so it keeps its shape: a game that draws another shape is a new game, to be added beside it.</source>
        <translation>%1 ha già delle estrazioni e quindi mantiene la sua struttura: un gioco che estrae con un&apos;altra struttura è un gioco nuovo, da aggiungere accanto a questo.</translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <source>Options (&amp;O)...</source>
        <translation>Opzioni (&amp;O)...</translation>
    </message>
    <message>
        <source>My Lottery(&amp;M)</source>
        <translation>La mia lotteria(&amp;L)</translation>
    </message>
    <message>
        <source>Analysis(&amp;A)</source>
        <translation>Analisi(&amp;A)</translation>
    </message>
    <message>
        <source>Filtration(&amp;F)</source>
        <translation>Filtraggio(&amp;F)</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>Strumenti(&amp;S)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Guida(&amp;G)</translation>
    </message>
    <message>
        <source>Lottery Set (&amp;L)</source>
        <translation>Imposta lotteria (&amp;L)</translation>
    </message>
    <message>
        <source>Edit Winning Number (&amp;N)</source>
        <translation>Modifica numeri vincenti (&amp;N)</translation>
    </message>
    <message>
        <source>Import Draws (&amp;I)...</source>
        <translation>Importa estrazioni (&amp;I)...</translation>
    </message>
    <message>
        <source>Import Official Results File (&amp;O)...</source>
        <translation>Importa file dei risultati ufficiali (&amp;U)...</translation>
    </message>
    <message>
        <source>Save (&amp;S)</source>
        <translation>Salva (&amp;S)</translation>
    </message>
    <message>
        <source>Print Current View (&amp;N)</source>
        <translation>Stampa vista corrente (&amp;V)</translation>
    </message>
    <message>
        <source>Print All (&amp;A)</source>
        <translation>Stampa tutto (&amp;T)</translation>
    </message>
    <message>
        <source>Exit (&amp;E)</source>
        <translation>Esci (&amp;E)</translation>
    </message>
    <message>
        <source>Base Analysis (&amp;B)</source>
        <translation>Analisi di base (&amp;B)</translation>
    </message>
    <message>
        <source>Advanced Analysis (&amp;A)</source>
        <translation>Analisi avanzata (&amp;A)</translation>
    </message>
    <message>
        <source>Statistical Analysis (&amp;S)</source>
        <translation>Analisi statistica (&amp;S)</translation>
    </message>
    <message>
        <source>Trendline Analysis (&amp;T)</source>
        <translation>Analisi dell&apos;andamento (&amp;D)</translation>
    </message>
    <message>
        <source>Frequency Analysis (&amp;F)</source>
        <translation>Analisi delle frequenze (&amp;F)</translation>
    </message>
    <message>
        <source>Filtration (&amp;F)</source>
        <translation>Filtraggio (&amp;F)</translation>
    </message>
    <message>
        <source>Data Download (&amp;D)</source>
        <translation>Scarica dati (&amp;D)</translation>
    </message>
    <message>
        <source>Update from Official Results (&amp;U)...</source>
        <translation>Aggiorna dai risultati ufficiali (&amp;A)...</translation>
    </message>
    <message>
        <source>My Tickets</source>
        <translation>Le mie schedine</translation>
    </message>
    <message>
        <source>Odds...</source>
        <translation>Probabilità...</translation>
    </message>
    <message>
        <source>Help (&amp;H)</source>
        <translation>Guida (&amp;G)</translation>
    </message>
    <message>
        <source>Our Web (&amp;W)</source>
        <translation>Il nostro sito (&amp;S)</translation>
    </message>
    <message>
        <source>About (&amp;A)</source>
        <translation>Informazioni (&amp;I)</translation>
    </message>
    <message>
        <source>Print (&amp;P)</source>
        <translation>Stampa (&amp;P)</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation>Lotteria</translation>
    </message>
    <message>
        <source>Lottery Set</source>
        <translation>Imposta lotteria</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Base Analysis</source>
        <translation>Analisi di base</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avanzata</translation>
    </message>
    <message>
        <source>Advanced Analysis</source>
        <translation>Analisi avanzata</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistica</translation>
    </message>
    <message>
        <source>Statistical Analysis</source>
        <translation>Analisi statistica</translation>
    </message>
    <message>
        <source>Trendline</source>
        <translation>Andamento</translation>
    </message>
    <message>
        <source>Trendline Analysis</source>
        <translation>Analisi dell&apos;andamento</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Frequency Analysis</source>
        <translation>Analisi delle frequenze</translation>
    </message>
    <message>
        <source>Filtration</source>
        <translation>Filtraggio</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
</context>
<context>
    <name>Odds</name>
    <message>
        <source>One ticket of %1 on one draw.</source>
        <translation>Una schedina di %1 su un&apos;estrazione.</translation>
    </message>
    <message>
        <source>The %1 tickets of %2 played together on one draw of %3: a tier&apos;s probability is the tickets expected in it, and that of Any prize the chance that at least one of them wins.</source>
        <translation>Le %1 schedine di %2 giocate insieme su un&apos;estrazione di %3: la probabilità di una categoria è il numero di schedine attese in essa, e quella di Qualsiasi premio la probabilità che almeno una di esse vinca.</translation>
    </message>
    <message>
        <source>No ticket price is set (My Tickets, Price and Prizes), so the return is not known.</source>
        <translation>Non è impostato alcun prezzo della schedina (Le mie schedine, Prezzo e premi), quindi la resa non è nota.</translation>
    </message>
    <message>
        <source>The ticket costs %1 and wins %2 on average.</source>
        <translation>La schedina costa %1 e vince in media %2.</translation>
    </message>
    <message>
        <source>The tickets cost %1 and win %2 on average.</source>
        <translation>Le schedine costano %1 e vincono in media %2.</translation>
    </message>
    <message>
        <source>A tier without a prize counts 0.</source>
        <translation>Una categoria senza premio conta 0.</translation>
    </message>
    <message>
        <source>Any prize</source>
        <translation>Qualsiasi premio</translation>
    </message>
    <message>
        <source>Return per unit staked</source>
        <translation>Resa per unità giocata</translation>
    </message>
</context>
<context>
    <name>OfficialFormat</name>
    <message>
        <source>BCLC Lotto 6/49 (649.csv 649.zip *.csv *.zip)</source>
        <translation>BCLC Lotto 6/49 (649.csv 649.zip *.csv *.zip)</translation>
    </message>
    <message>
        <source>UK National Lottery draw history (*.csv)</source>
        <translation>Storico delle estrazioni della UK National Lottery (*.csv)</translation>
    </message>
    <message>
        <source>CAIXA Mega-Sena results (*.json)</source>
        <translation>Risultati CAIXA Mega-Sena (*.json)</translation>
    </message>
    <message>
        <source>Tattslotto results (*.csv)</source>
        <translation>Risultati Tattslotto (*.csv)</translation>
    </message>
    <message>
        <source>lotto.pl results (*.json)</source>
        <translation>Risultati lotto.pl (*.json)</translation>
    </message>
    <message>
        <source>Lotto Texas winning numbers (*.csv)</source>
        <translation>Numeri vincenti Lotto Texas (*.csv)</translation>
    </message>
    <message>
        <source>dhlottery Lotto 6/45 results (*.json)</source>
        <translation>Risultati dhlottery Lotto 6/45 (*.json)</translation>
    </message>
    <message>
        <source>New York State Powerball or Mega Millions winning numbers (*.csv)</source>
        <translation>Numeri vincenti Powerball o Mega Millions dello Stato di New York (*.csv)</translation>
    </message>
    <message>
        <source>BCLC Lotto Max (LOTTOMAX.csv LOTTOMAX.zip *.csv *.zip)</source>
        <translation>BCLC Lotto Max (LOTTOMAX.csv LOTTOMAX.zip *.csv *.zip)</translation>
    </message>
    <message>
        <source>FDJ EuroMillions results (euromillions_*.csv euromillions_*.zip *.csv *.zip)</source>
        <translation>Risultati FDJ EuroMillions (euromillions_*.csv euromillions_*.zip *.csv *.zip)</translation>
    </message>
    <message>
        <source>CAIXA Mega-Sena workbook (Mega-Sena.xlsx *.xlsx)</source>
        <translation>Cartella di lavoro CAIXA Mega-Sena (Mega-Sena.xlsx *.xlsx)</translation>
    </message>
    <message>
        <source>CAIXA Mega-Sena old results page (D_MEGA.HTM D_megase.zip *.htm *.HTM *.zip)</source>
        <translation>Vecchia pagina dei risultati CAIXA Mega-Sena (D_MEGA.HTM D_megase.zip *.htm *.HTM *.zip)</translation>
    </message>
</context>
<context>
    <name>OfficialImport</name>
    <message>
        <source>Results files, format told by the content (%1)</source>
        <translation>File dei risultati, formato riconosciuto dal contenuto (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>All files, format told by the content (*)</source>
        <translation>Tutti i file, formato riconosciuto dal contenuto (*)</translation>
    </message>
    <message>
        <source>Import Official Results File</source>
        <translation>Importa file dei risultati ufficiali</translation>
    </message>
</context>
<context>
    <name>OfficialUpdate</name>
    <message>
        <source>%1; nothing was stored</source>
        <translation>%1; non è stato registrato nulla</translation>
    </message>
    <message>
        <source>This is a %1 file. Switch to %2 to import it.</source>
        <translation>Questo è un file %1. Passare a %2 per importarlo.</translation>
    </message>
    <message>
        <source>This is a %1 file, and no game of the catalogue takes its results.</source>
        <translation>Questo è un file %1, e nessun gioco del catalogo ne accetta i risultati.</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>aggiornato</translation>
    </message>
    <message>
        <source>added 1 draw</source>
        <translation>aggiunta 1 estrazione</translation>
    </message>
    <message>
        <source>added %1 draws</source>
        <translation>aggiunte %1 estrazioni</translation>
    </message>
    <message>
        <source>the file is a web page, not results: save the results file the operator&apos;s page offers, not the page</source>
        <translation>il file è una pagina web, non dei risultati: salvare il file dei risultati offerto dalla pagina dell&apos;operatore, non la pagina</translation>
    </message>
    <message>
        <source>the file is in none of the results formats (%1)</source>
        <translation>il file non è in nessuno dei formati dei risultati (%1)</translation>
    </message>
    <message>
        <source>not asked: the update was stopped</source>
        <translation>non richiesto: l&apos;aggiornamento è stato interrotto</translation>
    </message>
</context>
<context>
    <name>OptionFiles</name>
    <message>
        <source>This filter file is for a game of %1; the current game is %2.</source>
        <translation>Questo file di filtri è per un gioco %1; il gioco corrente è %2.</translation>
    </message>
    <message>
        <source>This file names no game on its second line: it is no selection or filter file of this program.</source>
        <translation>Questo file non indica alcun gioco nella seconda riga: non è un file di selezione o di filtri di questo programma.</translation>
    </message>
    <message>
        <source>This file was saved for a game of numbers 1..%1, and the current game draws from 1..%2: open a file saved for this game.</source>
        <translation>Questo file è stato salvato per un gioco di numeri 1..%1, e il gioco corrente estrae da 1..%2: aprire un file salvato per questo gioco.</translation>
    </message>
</context>
<context>
    <name>PanelOutput</name>
    <message>
        <source>Save Base Analysis</source>
        <translation>Salva analisi di base</translation>
    </message>
    <message>
        <source>Save Statistical Analysis</source>
        <translation>Salva analisi statistica</translation>
    </message>
    <message>
        <source>Save Trendline Analysis</source>
        <translation>Salva analisi dell&apos;andamento</translation>
    </message>
    <message>
        <source>Save Frequency Analysis</source>
        <translation>Salva analisi delle frequenze</translation>
    </message>
    <message>
        <source>Save Filter Result</source>
        <translation>Salva risultato del filtraggio</translation>
    </message>
    <message>
        <source>Save Advanced Analysis</source>
        <translation>Salva analisi avanzata</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>The report could not be printed on %1.</source>
        <translation>Impossibile stampare il rapporto su %1.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
</context>
<context>
    <name>ResultGrid</name>
    <message>
        <source>Serial</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Combinazione</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>The count of selected numbers shouldn&apos;t be less than %1. </source>
        <translation>I numeri selezionati non devono essere meno di %1. </translation>
    </message>
    <message>
        <source>Please select %1-%2 numbers when using a wheel.</source>
        <translation>Con un sistema ridotto, selezionare da %1 a %2 numeri.</translation>
    </message>
    <message>
        <source>The count of selected numbers of the second drum shouldn&apos;t be less than %1.</source>
        <translation>I numeri selezionati della seconda urna non devono essere meno di %1.</translation>
    </message>
    <message>
        <source>The result holds fewer combinations than the number of random draws asked for.</source>
        <translation>Il risultato contiene meno combinazioni delle estrazioni casuali richieste.</translation>
    </message>
    <message>
        <source>The golden-number condition is not valid.</source>
        <translation>La condizione dei numeri d&apos;oro non è valida.</translation>
    </message>
    <message>
        <source>Golden Num has no group of golden numbers yet. Press Set beside it to choose them, or choose All for every combination of the pool.</source>
        <translation>Numeri d&apos;oro non ha ancora nessun gruppo di numeri d&apos;oro. Premere Imposta accanto per sceglierli, oppure scegliere Tutte per ogni combinazione della selezione.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Golden Num</source>
        <translation>Numeri d&apos;oro</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Random Draws</source>
        <translation>Estrazioni casuali</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Sistema ridotto</translation>
    </message>
</context>
<context>
    <name>TicketPlaying</name>
    <message>
        <source>Recorded %1 for %2 from %3</source>
        <translation>Registrazione: %1 per %2 dal %3</translation>
    </message>
    <message>
        <source>ticket</source>
        <translation>schedina</translation>
    </message>
    <message>
        <source>tickets</source>
        <translation>schedine</translation>
    </message>
    <message>
        <source>1 draw</source>
        <translation>1 estrazione</translation>
    </message>
    <message>
        <source>%1 draws</source>
        <translation>%1 estrazioni</translation>
    </message>
</context>
<context>
    <name>Tickets</name>
    <message>
        <source>%1+B%2</source>
        <translation>%1+J%2</translation>
    </message>
    <message>
        <source>%1+%2B%3</source>
        <translation>%1+%2J%3</translation>
    </message>
    <message>
        <source>%1 number</source>
        <translation>%1 numero</translation>
    </message>
    <message>
        <source>%1 numbers</source>
        <translation>%1 numeri</translation>
    </message>
    <message>
        <source>%1 or %2 number</source>
        <translation>%1 o %2 numero</translation>
    </message>
    <message>
        <source>%1 or %2 numbers</source>
        <translation>%1 o %2 numeri</translation>
    </message>
    <message>
        <source>%1 to %2 numbers</source>
        <translation>da %1 a %2 numeri</translation>
    </message>
    <message>
        <source>%1 + bonus</source>
        <translation>%1 + Jolly</translation>
    </message>
    <message>
        <source>%1 + %2 bonus numbers</source>
        <translation>%1 + %2 numeri Jolly</translation>
    </message>
    <message>
        <source>%1, none of the second drum</source>
        <translation>%1, nessuno della seconda urna</translation>
    </message>
    <message>
        <source>%1 + %2 of the second drum</source>
        <translation>%1 + %2 della seconda urna</translation>
    </message>
    <message>
        <source>%1 holds more than %2 tickets, the most a set may hold; no ticket was recorded.</source>
        <translation>%1 contiene più di %2 schedine, il massimo per un gruppo; non è stata registrata nessuna schedina.</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Impossibile aprire %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossibile leggere %1</translation>
    </message>
    <message>
        <source>%1 holds no ticket.</source>
        <translation>%1 non contiene schedine.</translation>
    </message>
    <message>
        <source>There is no ticket to record.</source>
        <translation>Non c&apos;è nessuna schedina da registrare.</translation>
    </message>
    <message>
        <source>The draw date &quot;%1&quot; is not a date written yyyy-mm-dd.</source>
        <translation>La data dell&apos;estrazione &quot;%1&quot; non è una data scritta aaaa-mm-gg.</translation>
    </message>
    <message>
        <source>Tickets are played for 1 to %1 draws, not %2.</source>
        <translation>Le schedine si giocano per un numero di estrazioni da 1 a %1, non %2.</translation>
    </message>
    <message>
        <source>A set of tickets holds at most %1 tickets, not %2; no ticket was recorded.</source>
        <translation>Un gruppo di schedine ne contiene al massimo %1, non %2; non è stata registrata nessuna schedina.</translation>
    </message>
    <message>
        <source>result file</source>
        <translation>file dei risultati</translation>
    </message>
    <message>
        <source>Filtration result</source>
        <translation>Risultato del filtraggio</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>digitate</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Balance of My Tickets</source>
        <translation>Saldo delle mie schedine</translation>
    </message>
    <message>
        <source>Balance of My Tickets: %1</source>
        <translation>Saldo delle mie schedine: %1</translation>
    </message>
    <message>
        <source>6, 5 + bonus, 5, 4 and 3 numbers</source>
        <translation>6, 5 + Jolly, 5, 4 e 3 numeri</translation>
    </message>
    <message>
        <source>The draw date %1 lies before the first draw of %2, %3; no ticket was recorded.</source>
        <translation>La data dell&apos;estrazione %1 precede la prima estrazione di %2, %3; non è stata registrata nessuna schedina.</translation>
    </message>
    <message>
        <source>These tickets would take the sums of the ticket book of %1 past %2, the most it can count; no ticket was recorded.</source>
        <translation>Queste schedine porterebbero i totali del registro delle schedine di %1 oltre %2, il massimo che può contare; non è stata registrata nessuna schedina.</translation>
    </message>
    <message>
        <source>The sums of the ticket book of %1 would go past %2, the most it can count: delete some of its sets, or lower the prizes.</source>
        <translation>I totali del registro delle schedine di %1 andrebbero oltre %2, il massimo che può contare: eliminare alcuni dei suoi gruppi, o ridurre i premi.</translation>
    </message>
    <message>
        <source>The prize tiers of %1 do not fit %2, whose tickets cannot meet them all; nothing was saved.</source>
        <translation>Le categorie di vincita di %1 non si adattano a %2, le cui schedine non possono raggiungerle tutte; non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>These prizes would take the sums of the ticket book of %1 past %2, the most it can count; the prizes were not changed.</source>
        <translation>Questi premi porterebbero i totali del registro delle schedine di %1 oltre %2, il massimo che può contare; i premi non sono stati modificati.</translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>the picture cannot be encoded</source>
        <translation>impossibile codificare l&apos;immagine</translation>
    </message>
</context>
<context>
    <name>ValueField</name>
    <message>
        <source>%1 takes %2-%3 in this game: %4 is not one of them.</source>
        <translation>%1 accetta %2-%3 in questo gioco: %4 non è tra questi.</translation>
    </message>
    <message>
        <source>%1 takes %2-%3 in this game: %4 goes beyond them.</source>
        <translation>%1 accetta %2-%3 in questo gioco: %4 va oltre.</translation>
    </message>
    <message>
        <source>%1: write %2, not %3.</source>
        <translation>%1: scrivere %2, non %3.</translation>
    </message>
    <message>
        <source>%1: the range %2 runs backwards; write %3-%4.</source>
        <translation>%1: l&apos;intervallo %2 è al contrario; scrivere %3-%4.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be read. Write values and ranges joined by commas, such as 2,3 or 1,3,5-7.</source>
        <translation>%1: impossibile leggere &quot;%2&quot;. Scrivere valori e intervalli separati da virgole, come 2,3 o 1,3,5-7.</translation>
    </message>
</context>
<context>
    <name>WheelType</name>
    <message>
        <source>5 In 6</source>
        <translation>5 su 6</translation>
    </message>
    <message>
        <source>4 In 6</source>
        <translation>4 su 6</translation>
    </message>
    <message>
        <source>3 In 6</source>
        <translation>3 su 6</translation>
    </message>
    <message>
        <source>4 In 5</source>
        <translation>4 su 5</translation>
    </message>
    <message>
        <source>3 In 5</source>
        <translation>3 su 5</translation>
    </message>
    <message>
        <source>6 In 7</source>
        <translation>6 su 7</translation>
    </message>
    <message>
        <source>5 In 7</source>
        <translation>5 su 7</translation>
    </message>
    <message>
        <source>4 In 7</source>
        <translation>4 su 7</translation>
    </message>
</context>
<context>
    <name>WinningNumbers</name>
    <message>
        <source>%1 draws numbers of another shape than six of up to 60; its draws are entered in boxes, one for each number.</source>
        <translation>%1 estrae numeri con una struttura diversa da sei su un massimo di 60; le sue estrazioni si inseriscono in caselle, una per ogni numero.</translation>
    </message>
</context>
<context>
    <name>kw::app::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Versione : %1</translation>
    </message>
    <message>
        <source>Web :</source>
        <translation>Web :</translation>
    </message>
    <message>
        <source>E-Mail :</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>kw::app::AddTicketsDialog</name>
    <message>
        <source>A result file:</source>
        <translation>Un file dei risultati:</translation>
    </message>
    <message>
        <source>Typed numbers:</source>
        <translation>Numeri digitati:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Add Tickets</source>
        <translation>Aggiungi schedine</translation>
    </message>
    <message>
        <source>The Filtration result on show (%L1 tickets)</source>
        <translation>Il risultato del filtraggio visualizzato (%L1 schedine)</translation>
    </message>
    <message>
        <source>The Filtration result on show (none)</source>
        <translation>Il risultato del filtraggio visualizzato (nessuno)</translation>
    </message>
    <message>
        <source>The tickets played:</source>
        <translation>Le schedine giocate:</translation>
    </message>
    <message>
        <source>Open Tickets</source>
        <translation>Apri schedine</translation>
    </message>
    <message>
        <source>Result files (*.txt);;Combination files (*)</source>
        <translation>File dei risultati (*.txt);;File di combinazioni (*)</translation>
    </message>
    <message>
        <source>Choose the result file that holds the tickets.</source>
        <translation>Scegliere il file dei risultati che contiene le schedine.</translation>
    </message>
    <message>
        <source>Type the numbers of a ticket and press Add.</source>
        <translation>Digitare i numeri di una schedina e premere Aggiungi.</translation>
    </message>
</context>
<context>
    <name>kw::app::AdvancedPanel</name>
    <message>
        <source> Options </source>
        <translation> Opzioni </translation>
    </message>
</context>
<context>
    <name>kw::app::BasePanel</name>
    <message>
        <source>Interval:</source>
        <translation>Passo:</translation>
    </message>
</context>
<context>
    <name>kw::app::CheckRangeDialog</name>
    <message>
        <source>Check</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Dal:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Al:</translation>
    </message>
    <message>
        <source>Check the result against the draws</source>
        <translation>Verifica il risultato con le estrazioni</translation>
    </message>
</context>
<context>
    <name>kw::app::CoverageOptionsDialog</name>
    <message>
        <source>Write the draws that no ticket matches in</source>
        <translation>Scrivere le estrazioni che nessuna schedina centra in</translation>
    </message>
    <message>
        <source>Wheel Coverage of Chosen Draws</source>
        <translation>Copertura del sistema sulle estrazioni scelte</translation>
    </message>
    <message>
        <source>numbers to a file</source>
        <translation>numeri in un file</translation>
    </message>
    <message>
        <source>Measure the tickets on show on the draws inside the pool:</source>
        <translation>Misurare le schedine visualizzate sulle estrazioni dentro la selezione:</translation>
    </message>
</context>
<context>
    <name>kw::app::DateField</name>
    <message>
        <source>Pick the date from a calendar</source>
        <translation>Scegliere la data da un calendario</translation>
    </message>
</context>
<context>
    <name>kw::app::DownloadDialog</name>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Data download</source>
        <translation>Scaricamento dati</translation>
    </message>
    <message>
        <source>Data Download</source>
        <translation>Scarica dati</translation>
    </message>
    <message>
        <source>Host1</source>
        <translation>Host1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>Download in corso ...</translation>
    </message>
    <message>
        <source>Updating the database. Please wait.</source>
        <translation>Aggiornamento del database. Attendere.</translation>
    </message>
    <message>
        <source>Can&apos;t connect to the host. Please try later.</source>
        <translation>Impossibile connettersi all&apos;host. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>No draw was added.</source>
        <translation>Non è stata aggiunta nessuna estrazione.</translation>
    </message>
    <message>
        <source>The draw before it was added.</source>
        <translation>L&apos;estrazione precedente è stata aggiunta.</translation>
    </message>
    <message>
        <source>The %L1 draws before it were added.</source>
        <translation>Le %L1 estrazioni precedenti sono state aggiunte.</translation>
    </message>
    <message>
        <source>The download stopped at %1. %2</source>
        <translation>Il download si è fermato a %1. %2</translation>
    </message>
    <message>
        <source>No new draws: the database is up to date.</source>
        <translation>Nessuna nuova estrazione: il database è aggiornato.</translation>
    </message>
    <message>
        <source>Added 1 draw: the database is up to date.</source>
        <translation>Aggiunta 1 estrazione: il database è aggiornato.</translation>
    </message>
    <message>
        <source>Added %L1 draws: the database is up to date.</source>
        <translation>Aggiunte %L1 estrazioni: il database è aggiornato.</translation>
    </message>
</context>
<context>
    <name>kw::app::DrawMaintenance</name>
    <message>
        <source>Imported %1</source>
        <translation>Importazione: %1 in più</translation>
    </message>
    <message>
        <source>No new draws</source>
        <translation>Nessuna nuova estrazione</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>Aggiornamento: %1 in più</translation>
    </message>
</context>
<context>
    <name>kw::app::DrawsToPlayFields</name>
    <message>
        <source>The tickets play the first draw dated on or after this date</source>
        <translation>Le schedine giocano la prima estrazione in questa data o dopo</translation>
    </message>
    <message>
        <source>How many draws in a row the tickets are played for</source>
        <translation>Per quante estrazioni di seguito si giocano le schedine</translation>
    </message>
    <message>
        <source>First draw on or after:</source>
        <translation>Prima estrazione dal:</translation>
    </message>
    <message>
        <source>Number of draws:</source>
        <translation>Numero di estrazioni:</translation>
    </message>
    <message>
        <source>Please enter the date of the first draw as yyyy-mm-dd.</source>
        <translation>Inserire la data della prima estrazione come aaaa-mm-gg.</translation>
    </message>
</context>
<context>
    <name>kw::app::FilterColumn</name>
    <message>
        <source>Wrong: a combination that fails this option stays, counted one wrong; with Wrongs allowed &lt;= ticked, a combination with more wrongs than it allows goes.</source>
        <translation>Errore: una combinazione che non passa questa opzione resta, con un errore in più; con Errori ammessi &lt;= spuntato, una combinazione con più errori di quanti ne sono ammessi viene eliminata.</translation>
    </message>
    <message>
        <source>Filter%1</source>
        <translation>Filtro%1</translation>
    </message>
    <message>
        <source>Wrongs allowed &lt;=</source>
        <translation>Errori ammessi &lt;=</translation>
    </message>
    <message>
        <source>Removes the combinations that fail more of the options with Wrong ticked than this many.</source>
        <translation>Elimina le combinazioni che non passano più di questo numero di opzioni con Errore spuntato.</translation>
    </message>
    <message>
        <source>Filter &gt;&gt;</source>
        <translation>Filtra &gt;&gt;</translation>
    </message>
    <message>
        <source>2) Filter</source>
        <translation>2) Filtro</translation>
    </message>
    <message>
        <source>Filter Option</source>
        <translation>Opzione del filtro</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Latest:</source>
        <translation>Ultime:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Valori</translation>
    </message>
    <message>
        <source>Operation List</source>
        <translation>Operazioni</translation>
    </message>
    <message>
        <source>Reset Filter Option (&amp;R)</source>
        <translation>Azzera opzioni del filtro (&amp;A)</translation>
    </message>
    <message>
        <source>Save Filter Option (&amp;S)</source>
        <translation>Salva opzioni del filtro (&amp;S)</translation>
    </message>
    <message>
        <source>Open Filter Option (&amp;O)</source>
        <translation>Apri opzioni del filtro (&amp;P)</translation>
    </message>
    <message>
        <source>Backtest Filter Option (&amp;B)</source>
        <translation>Backtest delle opzioni del filtro (&amp;B)</translation>
    </message>
    <message>
        <source>Save Filter</source>
        <translation>Salva filtro</translation>
    </message>
    <message>
        <source>*.sfl</source>
        <translation>*.sfl</translation>
    </message>
    <message>
        <source>Open Filter</source>
        <translation>Apri filtro</translation>
    </message>
</context>
<context>
    <name>kw::app::FiltrationPanel</name>
    <message>
        <source>%L1 ticket</source>
        <translation>%L1 schedina</translation>
    </message>
    <message>
        <source>%L1 tickets</source>
        <translation>%L1 schedine</translation>
    </message>
    <message>
        <source>%L1 combination</source>
        <translation>%L1 combinazione</translation>
    </message>
    <message>
        <source>%L1 combinations</source>
        <translation>%L1 combinazioni</translation>
    </message>
    <message>
        <source>%L1 draw</source>
        <translation>%L1 estrazione</translation>
    </message>
    <message>
        <source>%L1 draws</source>
        <translation>%L1 estrazioni</translation>
    </message>
    <message>
        <source>Selecting numbers...</source>
        <translation>Selezione dei numeri...</translation>
    </message>
    <message>
        <source>Filtering...</source>
        <translation>Filtraggio...</translation>
    </message>
    <message>
        <source>The filters keep none of the %1.
Empty the result?</source>
        <translation>I filtri non tengono nessuna delle %1.
Svuotare il risultato?</translation>
    </message>
    <message>
        <source>The result stays: the filters keep none of its combinations</source>
        <translation>Il risultato resta: i filtri non tengono nessuna delle sue combinazioni</translation>
    </message>
    <message>
        <source>Kept %L1 of %2</source>
        <translation>Tenute %L1 su %2</translation>
    </message>
    <message>
        <source>Save Filter Result</source>
        <translation>Salva risultato del filtraggio</translation>
    </message>
    <message>
        <source>*.txt</source>
        <translation>*.txt</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Salvataggio...</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvato %1</translation>
    </message>
    <message>
        <source>This operation will replace the result in the grid.
Do you really want to continue?</source>
        <translation>Questa operazione sostituisce il risultato nella griglia.
Continuare davvero?</translation>
    </message>
    <message>
        <source>Open Results</source>
        <translation>Apri risultati</translation>
    </message>
    <message>
        <source>Result files (*.txt);;Combination files (*)</source>
        <translation>File dei risultati (*.txt);;File di combinazioni (*)</translation>
    </message>
    <message>
        <source>Opening...</source>
        <translation>Apertura...</translation>
    </message>
    <message>
        <source>The game has no draws to check the tickets against.</source>
        <translation>Il gioco non ha estrazioni con cui verificare le schedine.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Verifica...</translation>
    </message>
    <message>
        <source>Check of %1</source>
        <translation>Verifica di %1</translation>
    </message>
    <message>
        <source>Measuring...</source>
        <translation>Misurazione...</translation>
    </message>
    <message>
        <source>Coverage of a pool of %1 numbers by %2</source>
        <translation>Copertura di una selezione di %1 numeri con %2</translation>
    </message>
    <message>
        <source>Save Uncovered Draws</source>
        <translation>Salva estrazioni non coperte</translation>
    </message>
    <message>
        <source>Coverage of %1 by %2</source>
        <translation>Copertura di %1 con %2</translation>
    </message>
    <message>
        <source>Wrote %1 that no ticket matches in %2 numbers to %3</source>
        <translation>Scritte in %3: %1 che nessuna schedina centra in %2 numeri</translation>
    </message>
    <message>
        <source>Reading the tickets...</source>
        <translation>Lettura delle schedine...</translation>
    </message>
    <message>
        <source>the Filtration result</source>
        <translation>il risultato del filtraggio</translation>
    </message>
    <message>
        <source>The game has no draws to test the filter options on.</source>
        <translation>Il gioco non ha estrazioni su cui provare le opzioni del filtro.</translation>
    </message>
    <message>
        <source>Backtesting...</source>
        <translation>Backtest in corso...</translation>
    </message>
    <message>
        <source>Backtest of the filter options on the last draw</source>
        <translation>Backtest delle opzioni del filtro sull&apos;ultima estrazione</translation>
    </message>
    <message>
        <source>Backtest of the filter options on the last %1 draws</source>
        <translation>Backtest delle opzioni del filtro sulle ultime %1 estrazioni</translation>
    </message>
</context>
<context>
    <name>kw::app::FrequencyPanel</name>
    <message>
        <source>Order Default(&amp;D)</source>
        <translation>Ordine predefinito(&amp;D)</translation>
    </message>
    <message>
        <source>Order by Amount(&amp;A)</source>
        <translation>Ordina per uscite(&amp;U)</translation>
    </message>
    <message>
        <source>Order by Probability(&amp;P)</source>
        <translation>Ordina per probabilità(&amp;P)</translation>
    </message>
    <message>
        <source>Order by Difference(&amp;O)</source>
        <translation>Ordina per differenza(&amp;F)</translation>
    </message>
    <message>
        <source>Order by Now Miss(&amp;N)</source>
        <translation>Ordina per ritardo attuale(&amp;R)</translation>
    </message>
    <message>
        <source>Only the numbers whose adjusted p is below %1</source>
        <translation>Solo i numeri con p corretto inferiore a %1</translation>
    </message>
    <message>
        <source>Shade by p</source>
        <translation>Sfumatura per p</translation>
    </message>
    <message>
        <source>Note: Order by right button</source>
        <translation>Nota: ordinare con il tasto destro</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Ambi</translation>
    </message>
    <message>
        <source>Lists only the numbers drawn more or less often than chance alone explains</source>
        <translation>Elenca solo i numeri estratti più o meno spesso di quanto spieghi il solo caso</translation>
    </message>
    <message>
        <source>The number whose companions are listed</source>
        <translation>Il numero di cui si elencano i compagni</translation>
    </message>
    <message>
        <source>of</source>
        <translation>del</translation>
    </message>
    <message>
        <source>Deeper colours for pairs further from chance (by their p) rather than for larger differences</source>
        <translation>Colori più intensi per gli ambi più lontani dal caso (secondo il loro p) anziché per le differenze maggiori</translation>
    </message>
</context>
<context>
    <name>kw::app::GameDialog</name>
    <message>
        <source>of 1 to</source>
        <translation>da 1 a</translation>
    </message>
    <message>
        <source>Short name:</source>
        <translation>Sigla:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Paese:</translation>
    </message>
    <message>
        <source>Main numbers:</source>
        <translation>Numeri principali:</translation>
    </message>
    <message>
        <source>Bonus numbers:</source>
        <translation>Numeri Jolly:</translation>
    </message>
    <message>
        <source>Second drum:</source>
        <translation>Seconda urna:</translation>
    </message>
    <message>
        <source>Bonus numbers come from the drum of the main numbers; a second drum has numbers of its own (Powerball: 5 of 1 to 69, a second drum of 1 of 1 to 26).</source>
        <translation>I numeri Jolly escono dall&apos;urna dei numeri principali; una seconda urna ha numeri propri (Powerball: 5 da 1 a 69, una seconda urna di 1 da 1 a 26).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add Game</source>
        <translation>Aggiungi gioco</translation>
    </message>
    <message>
        <source>Edit Game</source>
        <translation>Modifica gioco</translation>
    </message>
</context>
<context>
    <name>kw::app::GoldenNumberDialog</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Golden Number Option</source>
        <translation>Opzioni numeri d&apos;oro</translation>
    </message>
    <message>
        <source>[Number Select]</source>
        <translation>[Scelta numeri]</translation>
    </message>
    <message>
        <source>[Condition]</source>
        <translation>[Condizione]</translation>
    </message>
    <message>
        <source>&lt;= Correct Count &lt;=</source>
        <translation>&lt;= Quanti presi &lt;=</translation>
    </message>
    <message>
        <source>Please select at least one number.</source>
        <translation>Selezionare almeno un numero.</translation>
    </message>
</context>
<context>
    <name>kw::app::HelpWindow</name>
    <message>
        <source>Kestrelwing Help</source>
        <translation>Guida di Kestrelwing</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The manual is missing&lt;/h2&gt;&lt;p&gt;Its pages belong in the folder &lt;b&gt;%1&lt;/b&gt;, which has no &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Il manuale manca&lt;/h2&gt;&lt;p&gt;Le sue pagine vanno nella cartella &lt;b&gt;%1&lt;/b&gt;, che non contiene &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
</context>
<context>
    <name>kw::app::JobRunner</name>
    <message>
        <source>The operation was cancelled.</source>
        <translation>L&apos;operazione è stata annullata.</translation>
    </message>
</context>
<context>
    <name>kw::app::LotterySetDialog</name>
    <message>
        <source>%1 numbers of 1 to %2</source>
        <translation>%1 numeri da 1 a %2</translation>
    </message>
    <message>
        <source>, 1 bonus number from the same drum</source>
        <translation>, 1 numero Jolly dalla stessa urna</translation>
    </message>
    <message>
        <source>, %1 bonus numbers from the same drum</source>
        <translation>, %1 numeri Jolly dalla stessa urna</translation>
    </message>
    <message>
        <source>, %1 of a second drum of 1 to %2</source>
        <translation>, %1 da una seconda urna da 1 a %2</translation>
    </message>
    <message>
        <source>Lottery Set</source>
        <translation>Imposta lotteria</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>Lottery Name</source>
        <translation>Lotteria</translation>
    </message>
    <message>
        <source>Balls</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Estrazioni</translation>
    </message>
    <message>
        <source>Newest Draw</source>
        <translation>Ultima estrazione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add Game...</source>
        <translation>Aggiungi gioco...</translation>
    </message>
    <message>
        <source>Edit Game...</source>
        <translation>Modifica gioco...</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Paese:</translation>
    </message>
    <message>
        <source>Lottery:</source>
        <translation>Lotteria:</translation>
    </message>
    <message>
        <source>no draws yet: import or update</source>
        <translation>ancora nessuna estrazione: importare o aggiornare</translation>
    </message>
</context>
<context>
    <name>kw::app::MainWindow</name>
    <message>
        <source>1 damaged draw left out</source>
        <translation>1 estrazione danneggiata esclusa</translation>
    </message>
    <message>
        <source>%L1 damaged draws left out</source>
        <translation>%L1 estrazioni danneggiate escluse</translation>
    </message>
    <message>
        <source>My Lottery &gt; Import Draws or Tools &gt; Update from Official Results</source>
        <translation>La mia lotteria &gt; Importa estrazioni oppure Strumenti &gt; Aggiorna dai risultati ufficiali</translation>
    </message>
    <message>
        <source>Newest draw %1, %L2 days ago - Tools &gt; Update from Official Results</source>
        <translation>Ultima estrazione %1, %L2 giorni fa - Strumenti &gt; Aggiorna dai risultati ufficiali</translation>
    </message>
</context>
<context>
    <name>kw::app::NumberBoxes</name>
    <message>
        <source>Numbers:</source>
        <translation>Numeri:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Jolly:</translation>
    </message>
    <message>
        <source>Second drum:</source>
        <translation>Seconda urna:</translation>
    </message>
    <message>
        <source>Bonus number %1 of the draw, 01 to %2</source>
        <translation>Numero Jolly %1 dell&apos;estrazione, da 01 a %2</translation>
    </message>
</context>
<context>
    <name>kw::app::NumberEntryDialog</name>
    <message>
        <source>Please input the drawings in the format as follows: 01,06,12,20,31,46</source>
        <translation>Inserire i numeri estratti in questo formato: 01,06,12,20,31,46</translation>
    </message>
    <message>
        <source>Please input the drawings in the format as follows: 01,06,12,20,31,46, and the bonus number as 07</source>
        <translation>Inserire i numeri estratti in questo formato: 01,06,12,20,31,46, e il numero Jolly come 07</translation>
    </message>
    <message>
        <source>Please input the drawings in the format as follows: 01,06,12,20,31,46, and the bonus numbers as 07 and 12</source>
        <translation>Inserire i numeri estratti in questo formato: 01,06,12,20,31,46, e i numeri Jolly come 07 e 12</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Drawings:</source>
        <translation>Numeri estratti:</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Nuova estrazione</translation>
    </message>
    <message>
        <source>Edit Number</source>
        <translation>Modifica numeri</translation>
    </message>
</context>
<context>
    <name>kw::app::NumberUnitsDialog</name>
    <message>
        <source>Wrong</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Number Units Option</source>
        <translation>Opzioni unità numeri</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Count of Number Units Option:</source>
        <translation>Numero di opzioni unità numeri:</translation>
    </message>
    <message>
        <source>Digits [select from 0 to 9]:</source>
        <translation>Cifre [scegliere da 0 a 9]:</translation>
    </message>
    <message>
        <source>Count of different digits:</source>
        <translation>Numero di cifre diverse:</translation>
    </message>
    <message>
        <source>Please enter the digits.</source>
        <translation>Inserire le cifre.</translation>
    </message>
    <message>
        <source>There can be at most 10 options.</source>
        <translation>Le opzioni possono essere al massimo 10.</translation>
    </message>
    <message>
        <source>Please tick how many of the digits may appear in the draw.</source>
        <translation>Spuntare quante delle cifre possono comparire nell&apos;estrazione.</translation>
    </message>
</context>
<context>
    <name>kw::app::OddsDialog</name>
    <message>
        <source>Odds: %1</source>
        <translation>Probabilità: %1</translation>
    </message>
    <message>
        <source>Tickets from a File...</source>
        <translation>Schedine da un file...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>The odds of the tickets of a result file played together on one draw</source>
        <translation>Le probabilità delle schedine di un file dei risultati giocate insieme su un&apos;estrazione</translation>
    </message>
    <message>
        <source>Open Tickets</source>
        <translation>Apri schedine</translation>
    </message>
    <message>
        <source>Result files (*.txt);;Combination files (*)</source>
        <translation>File dei risultati (*.txt);;File di combinazioni (*)</translation>
    </message>
</context>
<context>
    <name>kw::app::OfficialUpdateDialog</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>All games with a source</source>
        <translation>Tutti i giochi con una fonte</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>From a file...</source>
        <translation>Da un file...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Update from Official Results</source>
        <translation>Aggiorna dai risultati ufficiali</translation>
    </message>
    <message>
        <source>Import a results file saved from the operator&apos;s site into %1</source>
        <translation>Importare in %1 un file dei risultati salvato dal sito dell&apos;operatore</translation>
    </message>
    <message>
        <source>Ends the update, storing the draws read so far</source>
        <translation>Termina l&apos;aggiornamento, registrando le estrazioni lette finora</translation>
    </message>
    <message>
        <source>The draws the lottery operators have published and the database lacks are added.</source>
        <translation>Vengono aggiunte le estrazioni pubblicate dagli operatori delle lotterie che mancano nel database.</translation>
    </message>
    <message>
        <source>The current game: %1</source>
        <translation>Il gioco corrente: %1</translation>
    </message>
    <message>
        <source>The current game: %1 (no source)</source>
        <translation>Il gioco corrente: %1 (nessuna fonte)</translation>
    </message>
    <message>
        <source>Fetch the results of:</source>
        <translation>Scaricare i risultati di:</translation>
    </message>
    <message>
        <source>No game has a source of official results.</source>
        <translation>Nessun gioco ha una fonte di risultati ufficiali.</translation>
    </message>
    <message>
        <source>Save the results file from the operator&apos;s site with a browser</source>
        <translation>Salvare con un browser il file dei risultati dal sito dell&apos;operatore</translation>
    </message>
    <message>
        <source>Open %1 in a browser and save the file</source>
        <translation>Aprire %1 in un browser e salvare il file</translation>
    </message>
    <message>
        <source>%1, then choose From a file... to import it into %2.</source>
        <translation>%1, poi scegliere Da un file... per importarlo in %2.</translation>
    </message>
    <message>
        <source>%1, switch to %2 and choose From a file... to import it.</source>
        <translation>%1, passare a %2 e scegliere Da un file... per importarlo.</translation>
    </message>
    <message>
        <source>%1: added %2 from a file</source>
        <translation>%1: %2 in più da un file</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>kw::app::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>La lingua del sistema</translation>
    </message>
    <message>
        <source>A new language shows from the next start of the program.</source>
        <translation>Una nuova lingua compare dal prossimo avvio del programma.</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
</context>
<context>
    <name>kw::app::PairHeatMap</name>
    <message>
        <source>%1: drawn %2 times, %3 expected, difference %4, p = %5</source>
        <translation>%1: estratto %2 volte, attese %3, differenza %4, p = %5</translation>
    </message>
    <message>
        <source>%1: drawn %2 times, %3 expected, difference %4</source>
        <translation>%1: estratto %2 volte, attese %3, differenza %4</translation>
    </message>
</context>
<context>
    <name>kw::app::PlayTicketsDialog</name>
    <message>
        <source>Play These Tickets</source>
        <translation>Gioca queste schedine</translation>
    </message>
    <message>
        <source>The %L1 tickets of the result go into My Tickets, played for:</source>
        <translation>Le %L1 schedine del risultato vanno in Le mie schedine, giocate per:</translation>
    </message>
</context>
<context>
    <name>kw::app::PrizesEditor</name>
    <message>
        <source>not set</source>
        <translation>non impostato</translation>
    </message>
    <message>
        <source>Save Prizes</source>
        <translation>Salva premi</translation>
    </message>
    <message>
        <source>The prize tiers the tickets are scored at, as the operator of the game named pays them</source>
        <translation>Le categorie di vincita con cui si valutano le schedine, come le paga l&apos;operatore del gioco indicato</translation>
    </message>
    <message>
        <source>Prize tiers:</source>
        <translation>Categorie di vincita:</translation>
    </message>
    <message>
        <source>Ticket price:</source>
        <translation>Prezzo della schedina:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1 %2 is not an amount with at most two decimals.</source>
        <translation>%1 %2 non è un importo con al massimo due decimali.</translation>
    </message>
    <message>
        <source>The ticket price</source>
        <translation>Il prezzo della schedina</translation>
    </message>
    <message>
        <source>The prize of %1</source>
        <translation>Il premio di %1</translation>
    </message>
</context>
<context>
    <name>kw::app::ProgressWindow</name>
    <message>
        <source>Selecting...</source>
        <translation>Selezione...</translation>
    </message>
</context>
<context>
    <name>kw::app::RangeSelector</name>
    <message>
        <source> Range Option </source>
        <translation> Periodo </translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Dal:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Al:</translation>
    </message>
</context>
<context>
    <name>kw::app::ResultColumn</name>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>How many numbers the tickets share with the draws</source>
        <translation>Quanti numeri le schedine hanno in comune con le estrazioni</translation>
    </message>
    <message>
        <source>Operation List</source>
        <translation>Operazioni</translation>
    </message>
    <message>
        <source>Open Filter Result (&amp;O)</source>
        <translation>Apri risultato del filtraggio (&amp;A)</translation>
    </message>
    <message>
        <source>Wheel Coverage (&amp;W)</source>
        <translation>Copertura del sistema (&amp;C)</translation>
    </message>
    <message>
        <source>Wheel Coverage of Chosen Draws (&amp;D)...</source>
        <translation>Copertura del sistema sulle estrazioni scelte (&amp;E)...</translation>
    </message>
    <message>
        <source>Play These Tickets...</source>
        <translation>Gioca queste schedine...</translation>
    </message>
    <message>
        <source>Odds of These Tickets...</source>
        <translation>Probabilità di queste schedine...</translation>
    </message>
    <message>
        <source>What the tickets of the result can win together on one draw</source>
        <translation>Che cosa possono vincere insieme le schedine del risultato in un&apos;estrazione</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>3) Result</source>
        <translation>3) Risultato</translation>
    </message>
</context>
<context>
    <name>kw::app::SelectColumn</name>
    <message>
        <source>Select Mode:</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>Select &gt;&gt;</source>
        <translation>Seleziona &gt;&gt;</translation>
    </message>
    <message>
        <source>1) Select</source>
        <translation>1) Selezione</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Niente</translation>
    </message>
    <message>
        <source>[ Number Select ]</source>
        <translation>[ Scelta numeri ]</translation>
    </message>
    <message>
        <source>Selected Count: %1</source>
        <translation>Numeri scelti: %1</translation>
    </message>
    <message>
        <source>Main Numbers</source>
        <translation>Numeri principali</translation>
    </message>
    <message>
        <source>Second Drum</source>
        <translation>Seconda urna</translation>
    </message>
    <message>
        <source>Every pick</source>
        <translation>Tutte le scelte</translation>
    </message>
    <message>
        <source>Picks in turn</source>
        <translation>A turno</translation>
    </message>
    <message>
        <source>A random pick</source>
        <translation>Una a caso</translation>
    </message>
    <message>
        <source>How the second drum&apos;s numbers go onto the tickets: every pick of the second pool with each combination, the picks in turn, or a random pick for each combination</source>
        <translation>Come i numeri della seconda urna entrano nelle schedine: ogni scelta della seconda selezione con ogni combinazione, le scelte a turno, oppure una scelta a caso per ogni combinazione</translation>
    </message>
    <message>
        <source>Operation List</source>
        <translation>Operazioni</translation>
    </message>
    <message>
        <source>Reset Select Option (&amp;R)</source>
        <translation>Azzera opzioni di selezione (&amp;A)</translation>
    </message>
    <message>
        <source>Save Select Option (&amp;S)</source>
        <translation>Salva opzioni di selezione (&amp;S)</translation>
    </message>
    <message>
        <source>Open Select Option (&amp;O)</source>
        <translation>Apri opzioni di selezione (&amp;P)</translation>
    </message>
    <message>
        <source>Golden Num</source>
        <translation>Numeri d&apos;oro</translation>
    </message>
    <message>
        <source>No group yet</source>
        <translation>Nessun gruppo</translation>
    </message>
    <message>
        <source>The groups of golden numbers that Select &gt;&gt; keeps combinations of; Set, or a click here, chooses them</source>
        <translation>I gruppi di numeri d&apos;oro di cui Seleziona &gt;&gt; tiene le combinazioni; Imposta, o un clic qui, li sceglie</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Num Count:</source>
        <translation>Quanti numeri:</translation>
    </message>
    <message>
        <source>Random Draws</source>
        <translation>Estrazioni casuali</translation>
    </message>
    <message>
        <source>In Results</source>
        <translation>Nel risultato</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Sistema ridotto</translation>
    </message>
    <message>
        <source>Design Wheel...</source>
        <translation>Progetta sistema...</translation>
    </message>
    <message>
        <source>A wheel of its own for the pool: with key numbers, only for the draws the filters keep, or repairing the tickets on show</source>
        <translation>Un sistema ridotto fatto apposta per la selezione: con numeri chiave, solo per le estrazioni che i filtri tengono, o riparando le schedine visualizzate</translation>
    </message>
    <message>
        <source>With a wheel, we suggest</source>
        <translation>Con un sistema ridotto, si consiglia</translation>
    </message>
    <message>
        <source>using no other filters.</source>
        <translation>di non usare altri filtri.</translation>
    </message>
    <message>
        <source>Select1</source>
        <translation>Selezione1</translation>
    </message>
    <message>
        <source>Select2</source>
        <translation>Selezione2</translation>
    </message>
    <message>
        <source>Golden Num Option</source>
        <translation>Opzioni numeri d&apos;oro</translation>
    </message>
    <message>
        <source>Save Selection</source>
        <translation>Salva selezione</translation>
    </message>
    <message>
        <source>*.sfs</source>
        <translation>*.sfs</translation>
    </message>
    <message>
        <source>Open Selection</source>
        <translation>Apri selezione</translation>
    </message>
</context>
<context>
    <name>kw::app::SplashWindow</name>
    <message>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
</context>
<context>
    <name>kw::app::StatisticsPanel</name>
    <message>
        <source> Legend </source>
        <translation> Legenda </translation>
    </message>
    <message>
        <source>Real Count</source>
        <translation>Uscite reali</translation>
    </message>
    <message>
        <source>Expected Count</source>
        <translation>Uscite attese</translation>
    </message>
</context>
<context>
    <name>kw::app::TicketsWindow</name>
    <message>
        <source>Add Tickets...</source>
        <translation>Aggiungi schedine...</translation>
    </message>
    <message>
        <source>Delete Tickets...</source>
        <translation>Elimina schedine...</translation>
    </message>
    <message>
        <source>Save Report...</source>
        <translation>Salva rapporto...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>My Tickets: %1</source>
        <translation>Le mie schedine: %1</translation>
    </message>
    <message>
        <source>Tickets Played</source>
        <translation>Schedine giocate</translation>
    </message>
    <message>
        <source>Price and Prizes</source>
        <translation>Prezzo e premi</translation>
    </message>
    <message>
        <source>Writes the book as CSV, a row per draw played, then the totals</source>
        <translation>Scrive il registro in CSV, una riga per ogni estrazione giocata, poi i totali</translation>
    </message>
    <message>
        <source>Deletes the tickets chosen under Tickets Played</source>
        <translation>Elimina le schedine scelte in Schedine giocate</translation>
    </message>
    <message>
        <source>Spent %1, won %2, balance %3.</source>
        <translation>Spesi %1, vinti %2, saldo %3.</translation>
    </message>
    <message>
        <source> The same tickets were expected to win %1 in all (%2 a draw): the %3 more that they won was luck.</source>
        <translation> Dalle stesse schedine si attendeva una vincita di %1 in tutto (%2 a estrazione): i %3 vinti in più sono stati fortuna.</translation>
    </message>
    <message>
        <source> The same tickets were expected to win %1 in all (%2 a draw): the %3 less that they won was luck.</source>
        <translation> Dalle stesse schedine si attendeva una vincita di %1 in tutto (%2 a estrazione): i %3 vinti in meno sono stati sfortuna.</translation>
    </message>
    <message>
        <source> No prize is set for matching %1, so the tickets won at least that much.</source>
        <translation> Non è impostato alcun premio per la categoria %1, quindi le schedine hanno vinto almeno questo.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source> %L1 plays wait for draws not stored yet.</source>
        <translation> Giocate in attesa di estrazioni non ancora registrate: %L1.</translation>
    </message>
    <message>
        <source>Choose the tickets to delete under Tickets Played.</source>
        <translation>Scegliere in Schedine giocate le schedine da eliminare.</translation>
    </message>
    <message>
        <source>Delete the %L1 tickets played from %2 for %3 draws?</source>
        <translation>Eliminare le %L1 schedine giocate dal %2 per %3 estrazioni?</translation>
    </message>
    <message>
        <source>Save Ticket Report</source>
        <translation>Salva rapporto delle schedine</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source> Saved %1.</source>
        <translation> Salvato %1.</translation>
    </message>
</context>
<context>
    <name>kw::app::TrendlinePanel</name>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source> Legend </source>
        <translation> Legenda </translation>
    </message>
</context>
<context>
    <name>kw::app::UniverseChoice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Only draws my filters keep</source>
        <translation>Solo le estrazioni che i miei filtri tengono</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Up to three numbers of the pool that every draw, and every ticket, holds</source>
        <translation>Fino a tre numeri della selezione che ogni estrazione, e ogni schedina, contiene</translation>
    </message>
    <message>
        <source>Only the draws inside the pool that Filter &gt;&gt; with the settings of the filter column keeps</source>
        <translation>Solo le estrazioni dentro la selezione che Filtra &gt;&gt; tiene con le impostazioni della colonna dei filtri</translation>
    </message>
    <message>
        <source>Key numbers:</source>
        <translation>Numeri chiave:</translation>
    </message>
    <message>
        <source>Please enter up to three different key numbers of the pool, separated by commas.</source>
        <translation>Inserire fino a tre numeri chiave diversi della selezione, separati da virgole.</translation>
    </message>
    <message>
        <source>the draws inside the pool that the filters keep</source>
        <translation>le estrazioni dentro la selezione che i filtri tengono</translation>
    </message>
    <message>
        <source>every draw inside the pool</source>
        <translation>ogni estrazione dentro la selezione</translation>
    </message>
    <message>
        <source>the draws inside the pool holding %1 that the filters keep</source>
        <translation>le estrazioni dentro la selezione che contengono %1 e che i filtri tengono</translation>
    </message>
    <message>
        <source>the draws inside the pool holding %1</source>
        <translation>le estrazioni dentro la selezione che contengono %1</translation>
    </message>
</context>
<context>
    <name>kw::app::ValueListDialog</name>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
</context>
<context>
    <name>kw::app::ViewTableDialog</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>kw::app::WheelDesignDialog</name>
    <message>
        <source>Finding the draws to cover ...</source>
        <translation>Ricerca delle estrazioni da coprire ...</translation>
    </message>
    <message>
        <source>Making a first wheel ...</source>
        <translation>Creazione di un primo sistema ...</translation>
    </message>
    <message>
        <source>Searching for a smaller wheel ...</source>
        <translation>Ricerca di un sistema più piccolo ...</translation>
    </message>
    <message>
        <source>Checking the wheel ...</source>
        <translation>Verifica del sistema ...</translation>
    </message>
    <message>
        <source>%L1 draw</source>
        <translation>%L1 estrazione</translation>
    </message>
    <message>
        <source>%L1 draws</source>
        <translation>%L1 estrazioni</translation>
    </message>
    <message>
        <source>%L1 ticket</source>
        <translation>%L1 schedina</translation>
    </message>
    <message>
        <source>%L1 tickets</source>
        <translation>%L1 schedine</translation>
    </message>
    <message>
        <source>Keep the tickets on show and repair</source>
        <translation>Tenere le schedine visualizzate e riparare</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Progetta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Design Wheel</source>
        <translation>Progetta sistema ridotto</translation>
    </message>
    <message>
        <source>The wheel keeps every ticket of the result on show and adds the fewest tickets it can find until the guarantee holds again</source>
        <translation>Il sistema tiene ogni schedina del risultato visualizzato e aggiunge il minor numero di schedine che riesce a trovare finché la garanzia torna a valere</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>A pool of %1 numbers.</source>
        <translation>Una selezione di %1 numeri.</translation>
    </message>
    <message>
        <source>Guarantee:</source>
        <translation>Garanzia:</translation>
    </message>
    <message>
        <source>Time budget:</source>
        <translation>Tempo a disposizione:</translation>
    </message>
    <message>
        <source>The guarantee counts the main numbers. The second drum&apos;s numbers join the tickets in turn, as Picks in turn joins them in Select: the first ticket takes the first pick of the second drum, the next ticket the next pick, and after the last pick the first comes again.</source>
        <translation>La garanzia conta i numeri principali. I numeri della seconda urna entrano nelle schedine a turno, come li unisce A turno nella Selezione: la prima schedina prende la prima scelta della seconda urna, la schedina successiva la scelta successiva, e dopo l&apos;ultima scelta si ricomincia dalla prima.</translation>
    </message>
    <message>
        <source>%1 to cover; the best wheel so far has %2</source>
        <translation>%1 da coprire; il miglior sistema finora ha %2</translation>
    </message>
    <message>
        <source>%1 to cover</source>
        <translation>%1 da coprire</translation>
    </message>
    <message>
        <source>Stopped before the first wheel was complete; the result on show stays.</source>
        <translation>Interrotto prima che il primo sistema fosse completo; il risultato visualizzato resta.</translation>
    </message>
    <message>
        <source>A wheel of %1 for %2</source>
        <translation>Un sistema di %1 per %2</translation>
    </message>
    <message>
        <source>A wheel of %1 for %2 (%L3 kept, %L4 added)</source>
        <translation>Un sistema di %1 per %2 (%L3 tenute, %L4 aggiunte)</translation>
    </message>
    <message>
        <source>%1, found in %2 s.</source>
        <translation>%1, trovato in %2 s.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
</context>
<context>
    <name>kw::app::WinningNumberDialog</name>
    <message>
        <source>The draw of %1 was added.</source>
        <translation>L&apos;estrazione del %1 è stata aggiunta.</translation>
    </message>
    <message>
        <source>The draw of %1 was changed.</source>
        <translation>L&apos;estrazione del %1 è stata modificata.</translation>
    </message>
    <message>
        <source>Please enter the number.</source>
        <translation>Inserire i numeri.</translation>
    </message>
    <message>
        <source>Please enter the draws.</source>
        <translation>Inserire i numeri estratti.</translation>
    </message>
    <message>
        <source>Please enter the bonus number of the draw.</source>
        <translation>Inserire il numero Jolly dell&apos;estrazione.</translation>
    </message>
    <message>
        <source>Please enter both bonus numbers of the draw.</source>
        <translation>Inserire entrambi i numeri Jolly dell&apos;estrazione.</translation>
    </message>
    <message>
        <source>Please enter every bonus number of the draw.</source>
        <translation>Inserire tutti i numeri Jolly dell&apos;estrazione.</translation>
    </message>
    <message>
        <source>A bonus number is one of 01 to %1 that is not among the %2 numbers, and the %3 differ.</source>
        <translation>Un numero Jolly è un numero da 01 a %1 che non è tra i %2 numeri, e i %3 numeri Jolly sono diversi tra loro.</translation>
    </message>
    <message>
        <source>A bonus number is one of 01 to %1 that is not among the %2 numbers.</source>
        <translation>Un numero Jolly è un numero da 01 a %1 che non è tra i %2 numeri.</translation>
    </message>
    <message>
        <source>The main numbers must be %1 different numbers of 1 to %2.</source>
        <translation>I numeri principali devono essere %1 numeri diversi da 1 a %2.</translation>
    </message>
    <message>
        <source>The number of the second drum must be within 1 to %1.</source>
        <translation>Il numero della seconda urna deve essere compreso tra 1 e %1.</translation>
    </message>
    <message>
        <source>The numbers of the second drum must be %1 different numbers of 1 to %2.</source>
        <translation>I numeri della seconda urna devono essere %1 numeri diversi da 1 a %2.</translation>
    </message>
    <message>
        <source>Please enter the draws correctly.</source>
        <translation>Inserire correttamente i numeri estratti.</translation>
    </message>
    <message>
        <source>The date that you want to add has existed.</source>
        <translation>La data che si vuole aggiungere esiste già.</translation>
    </message>
    <message>
        <source>You entered an incorrect draw.</source>
        <translation>L&apos;estrazione inserita non è corretta.</translation>
    </message>
    <message>
        <source>Please enter the date as yyyy-mm-dd.</source>
        <translation>Inserire la data come aaaa-mm-gg.</translation>
    </message>
    <message>
        <source>Edit Number</source>
        <translation>Modifica numeri</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Total Record:</source>
        <translation>Totale estrazioni:</translation>
    </message>
    <message>
        <source>Do you really want to delete this number?</source>
        <translation>Eliminare davvero questa estrazione?</translation>
    </message>
</context>
</TS>
